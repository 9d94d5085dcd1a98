#pragma once
// Sets the number-format separators for one test and puts the usual ones
// back afterwards.

#include "core/SystemData.h"

class Separators {
 public:
  Separators(char decimal, char thousand) {
    SystemData.SetDecimalSeparator(decimal);
    SystemData.SetThousandSeparator(thousand);
  }
  ~Separators() {
    SystemData.SetDecimalSeparator('.');
    SystemData.SetThousandSeparator(',');
  }
  Separators(const Separators&) = delete;
  Separators& operator=(const Separators&) = delete;
};

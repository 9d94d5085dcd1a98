#pragma once
// The process-wide number-format settings: the decimal and the thousands
// separator. Every conversion between numbers and text reads them. They
// start as "." and ","; the program sets them from the user's locale as it
// starts, and again when the user changes the locale.

class TIndeSystemData {
 public:
  char GetDecimalSeparator() const;
  void SetDecimalSeparator(char c);
  char GetThousandSeparator() const;
  void SetThousandSeparator(char c);
};

extern TIndeSystemData SystemData;

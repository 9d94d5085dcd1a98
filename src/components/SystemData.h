#pragma once
// The process-wide number-format settings: the decimal and the thousands
// separator. They start as the user's locale has them; every conversion
// between numbers and text reads them.

class TIndeSystemData {
 public:
  char GetDecimalSeparator() const;
  void SetDecimalSeparator(char c);
  char GetThousandSeparator() const;
  void SetThousandSeparator(char c);
};

extern TIndeSystemData SystemData;

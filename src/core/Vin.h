#pragma once
// The check of a vehicle identification number. A VIN that fails it is
// shown as doubtful, never refused: the buyer keeps what the listing says.
//
// A VIN has 17 characters, digits and the letters but I, O and Q. The 9th
// character is a check digit where the VIN uses one: North American VINs
// (a first character of 1 to 5: the United States, Canada and Mexico) must
// have it. Elsewhere it is optional, so a VIN from anywhere else is not held
// to it.

#include <string>
#include <string_view>

enum class TVinVerdict {
  None,          // no VIN given
  CheckDigitOk,  // right in form, and its check digit agrees
  FormOk,        // right in form; its check digit is not one it must have
  Doubtful,      // see Fault
};

enum class TVinFault {
  Length,           // not 17 characters
  ForbiddenLetter,  // I, O or Q
  Character,        // neither a digit nor a letter
  CheckDigit,       // a North American VIN whose 9th character is not its check digit
};

struct TVinCheck {
  TVinVerdict Verdict = TVinVerdict::None;
  TVinFault Fault = TVinFault::Length;
  std::size_t Length = 0;       // characters, for TVinFault::Length
  char ExpectedCheckDigit = 0;  // for TVinFault::CheckDigit
};

// Letters are taken in either case; blanks around the VIN do not count.
TVinCheck CheckVin(std::string_view vin);
// The check digit of a VIN of 17 allowed characters, "0" to "9" or "X".
char VinCheckDigit(std::string_view vin);

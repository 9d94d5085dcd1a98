#pragma once
// How amounts are written: the buyer's currency symbol, before or after the
// amount, with or without a space. A buyer's amounts are all in their own
// currency, so the symbol is a label and changes no number.
//
// The program's texts are Windows-1252 bytes (core/Formatting.h). A symbol
// that Windows-1252 holds ("$", "€", "£", "kr") is written in them as it is.
// One that it cannot hold ("zł", "₹", "₽") is written as CurrencyStandIn, one
// byte for each of its characters, so that padding still counts it right;
// ShownText, and so FromAnsi at the Qt boundary, puts the symbol in its place.
// Windows-1252 leaves that byte undefined and no keyboard types it, so the
// texts of a vehicle do not hold it (a damaged file that has it there shows
// the symbol instead of an invisible control character).

#include <string>
#include <string_view>

struct TMoneyFormat {
  std::string Symbol = "$";  // UTF-8
  bool SymbolAfter = false;  // "9500,00 €" rather than "$9500.00"
  bool Spaced = false;       // a no-break space between the amount and the symbol
  bool operator==(const TMoneyFormat&) const = default;
};

// The format of every amount the program shows, for the whole program; "$"
// before the amount until the program sets the user's (platform/UnitSettings.h).
const TMoneyFormat& CurrentMoneyFormat();
void SetMoneyFormat(const TMoneyFormat& format);

inline constexpr char CurrencyStandIn = '\x81';

// An amount's number text (a minus sign and digits) with the current symbol
// where the format puts it: "$-12.50" (the sign after a symbol that comes
// first), "-12,50 €".
std::string PlaceCurrencySymbol(std::string_view number);
// A text of the program (Windows-1252) as UTF-8, the symbol in the place of
// its stand-ins.
std::string ShownText(std::string_view bytes);

// Whether a text the user gave can be a currency symbol: one to eight
// characters, no digit (it would read as part of the amount), no control
// character, no blank at either end.
bool IsCurrencySymbol(std::string_view utf8);

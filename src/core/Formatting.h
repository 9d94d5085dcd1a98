#pragma once
// Text and number formatting shared by the whole program. Texts are strings
// of single-byte (Windows-1252) characters; lengths count characters.

#include <optional>
#include <string>
#include <string_view>

// --- Separators --------------------------------------------------------

struct TSeparatorPair {
  char Decimal;
  char Thousand;
};
// The separators a locale's items make; each item is given as UTF-8
// (possibly several characters, possibly empty), nothing when it could not
// be read. Each separator is a single Windows-1252 character. Where the
// locale's item is no such character (or the thousands separator would be
// the decimal separator), "." for decimals, and for thousands "," or, after
// a decimal comma, the no-break space.
TSeparatorPair SeparatorsFromLocale(const std::optional<std::string>& decimal,
                                    const std::optional<std::string>& thousand);

// --- Number texts --------------------------------------------------------

// Fixed-point text: taken to 18 significant digits, then rounded to
// `decimals` (0..18) with halves away from zero; a minus sign for a negative
// value that does not round to zero; no thousands separators.
std::string FixedText(double value, int decimals);
// The same with a decimal separator of the caller's choosing, for files
// that every locale must read alike.
std::string FixedText(double value, int decimals, char decimalSeparator);
// The fixed-point text with the currency symbol where the money format puts
// it (core/MoneyFormat.h): by default "$" before it, so a minus sign stands
// after the "$".
std::string MoneyText(double value, int decimals);
// Exponent text: `digits` significant digits (2..18), the exponent's sign
// always written, at least `exponentDigits` exponent digits: 1.23E+003.
std::string ExponentText(double value, int digits, int exponentDigits);
// An amount in cents as its text with two decimals rounds it.
long long CentsOf(double amount);
// General text: 15 significant digits, no trailing zeros, plain notation
// unless the value is below 1E-4 or has more than 15 integer digits.
std::string GeneralText(double value);
// Fixed-point text with the integer digits grouped in threes.
std::string ThousandsText(double value, int decimals);
// Reads a decimal number written with the current decimal separator:
// optional sign, digits with at most one separator, optional exponent.
// Blanks, tabs and line breaks around the number are ignored.
std::optional<double> ParseDecimalText(std::string_view text);
// Reads a number as the program writes it or a user types it: thousands
// separators are dropped first.
std::optional<double> ReadNumberText(std::string_view text);

// --- Padding and prefixes --------------------------------------------------

std::string PadLeftWith(std::string_view s, int width, char fill);
std::string PadRightWith(std::string_view s, int width, char fill);
// Right-justifies a text in `width` characters; never shortens it.
std::string PadLeft(std::string_view s, int width);
// Left-justifies a text in `width` characters; never shortens it.
std::string PadRight(std::string_view s, int width);
// Number of equal characters at the start of both texts; with ignoreCase
// only the letters a..z and A..Z are taken as equal.
int CommonPrefixLength(std::string_view a, std::string_view b, bool ignoreCase);
// The text without the blanks and tabs around it.
std::string_view Trimmed(std::string_view s);
// Whether two names are the same but for letter case, as the C library
// folds it ("MILEAGE" and "Mileage", "KM" and "km").
bool SameName(std::string_view a, std::string_view b);
// The text with its line ends as "\n" alone, whatever wrote it: "\r\n" and
// a lone "\r" become "\n".
std::string UnixLineEnds(std::string_view text);

// --- Decimal-aligned numbers ----------------------------------------------

extern int AlignedWidth;
extern int AlignedDecimals;
void SetAlignedFormat(int width, int decimals);
// Puts the decimal separator at position AlignedWidth + 1 (fixed-point text);
// a width of 0 or less gives exponent text with no padding.
std::string FloatToAlignedStr(double value);

// --- Paths ----------------------------------------------------------------

// The text after the last "/" (the whole path when it has none).
std::string ExtractFileName(std::string_view path);
// Everything up to and including the last "/" (empty when there is none).
std::string ExtractFilePath(std::string_view path);
// The help file name made absolute: the executable's folder followed by the
// file-name part of `helpFile`.
std::string FixedHelpFilePath(std::string_view exeFolder, std::string_view helpFile);

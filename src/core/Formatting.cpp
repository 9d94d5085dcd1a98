/*
 * Turns numbers into text and back by working on strings of decimal digits. A double is first
 * spelled out as 18 significant digits with a power of ten, those digits are rounded as text, and
 * the writers for fixed, grouped, exponent and general notation lay out the result. Writers and
 * parser ask SystemData for the separators at the time of the call, so a text reads back correctly
 * while the decimal separator it was written with is still set. Aligned output also depends on two
 * globals that SetAlignedFormat must set beforehand. The remaining helpers pad, compare and trim
 * texts and split paths.
 */
#include "core/Formatting.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "core/MoneyFormat.h"
#include "core/SystemData.h"
#include "core/Win1252.h"

// --- Separators --------------------------------------------------------------

namespace {

// The locale's item as one Windows-1252 character, if it is one and cannot
// be taken for part of a number.
std::optional<char> SeparatorChar(const std::optional<std::string>& utf8) {
  if (!utf8) return std::nullopt;
  const std::u32string text = Utf8ToCodePoints(*utf8);
  if (text.size() != 1) return std::nullopt;
  // Windows-1252 has no narrow no-break space; the no-break space looks the
  // same and stays unbroken.
  const char32_t c = text[0] == U'\u202F' ? U'\u00A0' : text[0];
  // The tests run on the int: the no-break space is 0xA0, which would be negative in a signed char
  // and fall below 0x20.
  const int b = CodePointToWin1252(c);
  if (b < 0x20 || b == 0x7F) return std::nullopt;
  const char ch = static_cast<char>(b);
  // ParseDecimalText gives digits, signs and the letter E a meaning of their own, so a separator
  // that looked like one of them would make a number ambiguous.
  if ((ch >= '0' && ch <= '9') || ch == '+' || ch == '-' || ch == 'E' || ch == 'e') return std::nullopt;
  return ch;
}

}  // namespace

TSeparatorPair SeparatorsFromLocale(const std::optional<std::string>& decimal,
                                    const std::optional<std::string>& thousand) {
  TSeparatorPair pair{};
  pair.Decimal = SeparatorChar(decimal).value_or('.');
  const std::optional<char> thousandChar = SeparatorChar(thousand);
  // Compared with the decimal separator actually chosen, not the locale's item: if the decimal
  // item is unreadable and the thousands item is ".", the decimals take the "." and the thousands
  // fall back to ",".
  if (thousandChar && *thousandChar != pair.Decimal)
    pair.Thousand = *thousandChar;
  else
    // A point would quietly turn a number typed with a decimal point into
    // a hundred times more; the no-break space cannot be typed by mistake.
    pair.Thousand = pair.Decimal == ',' ? '\xA0' : ',';
  return pair;
}

// --- Number texts ------------------------------------------------------------

namespace {

constexpr int SignificantDigits = 18;

// |value| as d0.d1d2...d17 x 10^Exponent, correctly rounded to 18 digits.
struct TDigits {
  bool Negative = false;
  // The digits without a point: 1234.5 is "12345" followed by 13 zeros, with Exponent 3.
  std::string Digits;
  int Exponent = 0;
};

// The value must be finite. The texts for infinity and NaN hold no 'e' to split at, which is why
// the callers ask IsSpecial first.
TDigits ToDigits(double value) {
  TDigits d;
  // Negative zero counts as positive, so no "-0" is written.
  d.Negative = std::signbit(value) && value != 0.0;
  char buf[64];
  auto res =
      std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, SignificantDigits - 1);
  std::string_view s(buf, res.ptr - buf);
  const std::size_t e = s.find('e');
  d.Digits += s[0];
  // Skips the first digit and the point. The point is there because 17 decimals are asked for.
  d.Digits += s.substr(2, e - 2);
  // std::from_chars takes a minus sign but refuses a plus, so "e+03" is read from the 0 and "e-03"
  // from the minus.
  std::from_chars(s.data() + e + (s[e + 1] == '+' ? 2 : 1), s.data() + s.size(), d.Exponent);
  if (value == 0.0) d.Exponent = 0;
  return d;
}

// Adds one to a string of decimal digits; true when it grew a digit.
bool Increment(std::string& digits) {
  // Runs from the last digit to the left while the carry lasts: "199" becomes "200", and "999"
  // becomes "1000", which is the case that returns true.
  for (std::size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return false;
    }
    digits[i] = '0';
  }
  digits.insert(digits.begin(), '1');
  return true;
}

// Keeps the first `keep` digits, rounding on the next with halves up in
// magnitude. Returns the kept digits and whether a carry added a digit.
std::string RoundDigits(const std::string& digits, int keep, bool& carried) {
  carried = false;
  // With keep 0 the first digit is the one just below the last place wanted: 0.7 to no decimals
  // gives "1", 0.4 gives nothing. With a negative keep the value is less than a tenth of that
  // place and vanishes.
  if (keep <= 0) {
    if (keep == 0 && digits[0] >= '5') {
      carried = true;
      return "1";
    }
    return "";
  }
  // There is nothing to round, so zeros fill the places beyond the known digits, as for 1E20.
  if (keep >= static_cast<int>(digits.size())) return digits + std::string(keep - digits.size(), '0');
  std::string kept = digits.substr(0, keep);
  // One digit decides, since whatever follows a 5 can only take the value further above the half.
  if (digits[keep] >= '5') carried = Increment(kept);
  return kept;
}

bool IsSpecial(double value, std::string& text) {
  if (std::isnan(value)) {
    text = "NAN";
    return true;
  }
  if (std::isinf(value)) {
    text = value < 0 ? "-INF" : "INF";
    return true;
  }
  return false;
}

// The integer and fraction digits of |value| rounded to `decimals`.
void FixedParts(double value, int decimals, bool& negative, std::string& integer, std::string& fraction) {
  // 1234.5678 to 2 decimals has Exponent 3, so 6 digits are kept: "123456" rounds up to "123457"
  // and splits into "1234" and "57". The digits are those of the stored double: 1.005 is held as
  // 1.00499..., so it gives "1.00".
  const TDigits d = ToDigits(value);
  bool carried = false;
  // Digits of |value| x 10^decimals that stand before the point.
  std::string n = RoundDigits(d.Digits, d.Exponent + 1 + decimals, carried);
  const std::size_t nz = n.find_first_not_of('0');
  n = nz == std::string::npos ? "0" : n.substr(nz);
  // Decided after rounding, so -0.004 to 2 decimals gives "0.00" without a sign.
  negative = d.Negative && n != "0";
  // Leaves at least one digit before the point and keeps the subtractions below from wrapping:
  // 0.05 to 1 decimal rounds to "1", is padded to "01" and becomes "0" and "1".
  if (static_cast<int>(n.size()) < decimals + 1) n.insert(0, decimals + 1 - n.size(), '0');
  integer = n.substr(0, n.size() - decimals);
  fraction = n.substr(n.size() - decimals);
}

std::string JoinFixed(bool negative, const std::string& integer, const std::string& fraction, char separator) {
  std::string out = negative ? "-" : "";
  out += integer;
  if (!fraction.empty()) {
    out += separator;
    out += fraction;
  }
  return out;
}

// Holds the count in the range FixedParts can split; a negative count acts as 0.
int ClampDecimals(int decimals) { return std::clamp(decimals, 0, 18); }

}  // namespace

std::string FixedText(double value, int decimals) {
  return FixedText(value, decimals, SystemData.GetDecimalSeparator());
}

std::string FixedText(double value, int decimals, char decimalSeparator) {
  std::string special;
  if (IsSpecial(value, special)) return special;
  bool negative = false;
  std::string integer, fraction;
  FixedParts(value, ClampDecimals(decimals), negative, integer, fraction);
  return JoinFixed(negative, integer, fraction, decimalSeparator);
}

std::string MoneyText(double value, int decimals) { return PlaceCurrencySymbol(FixedText(value, decimals)); }

std::string ThousandsText(double value, int decimals) {
  std::string special;
  if (IsSpecial(value, special)) return special;
  bool negative = false;
  std::string integer, fraction;
  FixedParts(value, ClampDecimals(decimals), negative, integer, fraction);
  std::string grouped;
  for (std::size_t i = 0; i < integer.size(); ++i) {
    // Counts the digits still to come, so the groups line up from the right: in "1234567" a
    // separator goes in where 6 and 3 digits are left. The test on i keeps one from leading "123".
    if (i > 0 && (integer.size() - i) % 3 == 0) grouped += SystemData.GetThousandSeparator();
    grouped += integer[i];
  }
  return JoinFixed(negative, grouped, fraction, SystemData.GetDecimalSeparator());
}

std::string ExponentText(double value, int digits, int exponentDigits) {
  std::string special;
  if (IsSpecial(value, special)) return special;
  // At least two digits, so that one always follows the decimal separator.
  digits = std::clamp(digits, 2, SignificantDigits);
  TDigits d = ToDigits(value);
  bool carried = false;
  std::string kept = RoundDigits(d.Digits, digits, carried);
  // A carry means all kept digits were 9. 9.996 to 3 digits becomes "1000"; dropping the last zero
  // and raising the exponent gives 1.00E+001.
  if (carried) {
    kept.pop_back();
    ++d.Exponent;
  }
  if (value == 0.0) d.Exponent = 0;
  std::string out = d.Negative ? "-" : "";
  out += kept[0];
  out += SystemData.GetDecimalSeparator();
  out += kept.substr(1);
  out += 'E';
  out += d.Exponent < 0 ? '-' : '+';
  std::string exp = std::to_string(std::abs(d.Exponent));
  if (static_cast<int>(exp.size()) < exponentDigits) exp.insert(0, exponentDigits - exp.size(), '0');
  return out + exp;
}

std::string GeneralText(double value) {
  std::string special;
  if (IsSpecial(value, special)) return special;
  // Zero has to leave here: stripping its trailing zeros below would leave no digit at all.
  if (value == 0.0) return "0";
  constexpr int Precision = 15;
  TDigits d = ToDigits(value);
  bool carried = false;
  std::string kept = RoundDigits(d.Digits, Precision, carried);
  // Must come before the choice of notation, because a carry can move the value out of the plain
  // range: 999999999999999.9 rounds up to exponent 15 and is written "1E15".
  if (carried) {
    kept.pop_back();
    ++d.Exponent;
  }
  const std::size_t last = kept.find_last_not_of('0');
  kept.erase(last + 1);
  const char sep = SystemData.GetDecimalSeparator();
  std::string out = d.Negative ? "-" : "";
  // The examples use a decimal point. 1200 keeps "12" and gets its two zeros back, 1234.5 is split
  // after 4 digits, and 0.0001 gets three zeros before its 1. 0.00001 falls outside the range and
  // becomes "1E-5".
  if (d.Exponent >= -4 && d.Exponent < Precision) {
    if (d.Exponent >= 0) {
      const std::size_t intLen = static_cast<std::size_t>(d.Exponent) + 1;
      if (kept.size() <= intLen) return out + kept + std::string(intLen - kept.size(), '0');
      return out + kept.substr(0, intLen) + sep + kept.substr(intLen);
    }
    return out + "0" + sep + std::string(-d.Exponent - 1, '0') + kept;
  }
  out += kept[0];
  if (kept.size() > 1) out += sep + kept.substr(1);
  return out + "E" + std::to_string(d.Exponent);
}

long long CentsOf(double amount) { return std::llround(ParseDecimalText(FixedText(amount, 2)).value_or(amount) * 100); }

std::optional<double> ParseDecimalText(std::string_view text) {
  // A number copied from a spreadsheet cell brings a line break with it.
  constexpr std::string_view blanks = " \t\n\r\v\f";
  const std::size_t b = text.find_first_not_of(blanks);
  if (b == std::string_view::npos) return std::nullopt;
  text = text.substr(b, text.find_last_not_of(blanks) - b + 1);
  const char sep = SystemData.GetDecimalSeparator();
  // The number rewritten for std::from_chars, which knows only the point as decimal separator,
  // whatever the user's setting.
  std::string plain;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) plain += text[i++];
  // Digits on both sides of the separator count together, so ".5" and "5." pass but a separator
  // alone does not.
  int digits = 0;
  bool seenSeparator = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      plain += c;
      ++digits;
    } else if (c == sep && !seenSeparator) {
      plain += '.';
      seenSeparator = true;
    } else {
      break;
    }
  }
  if (digits == 0) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    plain += 'e';
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) plain += text[i++];
    int expDigits = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++expDigits) plain += text[i];
    if (expDigits == 0) return std::nullopt;
  }
  // A character that ended one of the loops early, such as the second separator in "1.2.3", is
  // refused here.
  if (i != text.size()) return std::nullopt;
  // std::from_chars does not accept a leading plus. plain has a first character, as at least one
  // digit was found.
  const char* first = plain.data() + (plain[0] == '+' ? 1 : 0);
  double value = 0.0;
  auto res = std::from_chars(first, plain.data() + plain.size(), value);
  if (res.ec != std::errc() || res.ptr != plain.data() + plain.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<double> ReadNumberText(std::string_view text) {
  std::string digits(text);
  // Separators are dropped wherever they stand, without a check of the grouping: with "," for
  // thousands, "1,234.5" reads as 1234.5 and "1,5" as 15.
  std::erase(digits, SystemData.GetThousandSeparator());
  return ParseDecimalText(digits);
}

// --- Padding and prefixes ------------------------------------------------------

std::string PadLeftWith(std::string_view s, int width, char fill) {
  // Signed, so a text longer than the width gives a negative count instead of a huge one.
  const int n = width - static_cast<int>(s.size());
  return n > 0 ? std::string(n, fill) + std::string(s) : std::string(s);
}

std::string PadRightWith(std::string_view s, int width, char fill) {
  const int n = width - static_cast<int>(s.size());
  return n > 0 ? std::string(s) + std::string(n, fill) : std::string(s);
}

std::string PadLeft(std::string_view s, int width) { return PadLeftWith(s, width, ' '); }
std::string PadRight(std::string_view s, int width) { return PadRightWith(s, width, ' '); }

int CommonPrefixLength(std::string_view a, std::string_view b, bool ignoreCase) {
  // Folds by character range and not by the C library's locale, so accented letters must match
  // exactly.
  auto fold = [ignoreCase](char c) { return ignoreCase && c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; };
  const std::size_t n = std::min(a.size(), b.size());
  std::size_t i = 0;
  while (i < n && fold(a[i]) == fold(b[i])) ++i;
  return static_cast<int>(i);
}

// The result points into the caller's characters and must not outlive them. Line breaks stay,
// unlike in ParseDecimalText.
std::string_view Trimmed(std::string_view s) {
  const std::size_t first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

bool SameName(std::string_view a, std::string_view b) {
  // Folding replaces one byte with one byte, so texts of different length cannot match. The casts
  // below are needed because std::tolower is undefined for the negative values a signed char gives
  // above 0x7F.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

std::string UnixLineEnds(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      out += '\n';
      // Steps over the "\n" of a pair so it is not written twice: "a\r\n\rb" becomes "a\n\nb".
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

// --- Decimal-aligned numbers ---------------------------------------------------

int AlignedWidth = 18;
int AlignedDecimals = 2;

// The setting is shared by the whole program and lasts until the next call, so set it right before
// the numbers that need it.
void SetAlignedFormat(int width, int decimals) {
  AlignedWidth = width;
  AlignedDecimals = decimals;
}

// With width 6 and 2 decimals, 12.5 becomes "12.50"; two characters stand before the separator, so
// four blanks go in front.
std::string FloatToAlignedStr(double value) {
  const std::string s =
      AlignedWidth > 0 ? FixedText(value, AlignedDecimals) : ExponentText(value, AlignedDecimals + 1, 3);
  const std::size_t pos = s.find(SystemData.GetDecimalSeparator());
  // A text with no separator, such as a whole number or "NAN", counts as all integer part and so
  // ends at the width.
  const int k = static_cast<int>(pos == std::string::npos ? s.size() : pos);
  if (k >= AlignedWidth) return s;
  // The padding stops at 18 blanks, so with a width above 18 a short number can end up left of its
  // column.
  return std::string(std::min(AlignedWidth - k, 18), ' ') + s;
}

// --- Paths ----------------------------------------------------------------------

std::string ExtractFileName(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string ExtractFilePath(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  // Keeps the slash, so this part followed by ExtractFileName's gives the path back.
  return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

std::string FixedHelpFilePath(std::string_view exeFolder, std::string_view helpFile) {
  std::string folder(exeFolder);
  // The empty test comes first because back() needs a character. "/opt/app" and "doc/help.txt"
  // give "/opt/app/help.txt"; an empty folder gives a path from the root.
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder + ExtractFileName(helpFile);
}

/*
 * Judges a typed VIN in steps and reports the first fault found: blanks trimmed, then each
 * character, then the length, then the check digit where one is required. Later steps rely on the
 * earlier ones, so their order matters.
 */
#include "core/Vin.h"

#include <array>

#include "core/Formatting.h"
#include "core/Win1252.h"

namespace {

// Each letter's value in the check sum; I, O and Q have none.
int TransliteratedValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  // clang-format off
  static constexpr std::array<int, 26> Letters = {
      1, 2, 3, 4, 5, 6, 7, 8, -1,  // A..I
      1, 2, 3, 4, 5, -1, 7, -1, 9,  // J..R
      2, 3, 4, 5, 6, 7, 8, 9};  // S..Z
  // clang-format on
  if (c >= 'A' && c <= 'Z') return Letters[static_cast<std::size_t>(c - 'A')];
  return -1;
}

// The ninth weight is 0, which keeps the check digit out of its own sum.
constexpr std::array<int, 17> Weights = {8, 7, 6, 5, 4, 3, 2, 10, 0, 9, 8, 7, 6, 5, 4, 3, 2};

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

char VinCheckDigit(std::string_view vin) {
  int sum = 0;
  // Expects characters that CheckVin has passed, as a forbidden one would add a negative product.
  // Seventeen ones sum to 89, and 89 % 11 is 1, so the check digit is "1".
  for (std::size_t i = 0; i < Weights.size() && i < vin.size(); ++i)
    sum += TransliteratedValue(Upper(vin[i])) * Weights[i];
  const int digit = sum % 11;
  return digit == 10 ? 'X' : static_cast<char>('0' + digit);
}

TVinCheck CheckVin(std::string_view text) {
  const std::string_view vin = Trimmed(text);
  TVinCheck check;
  if (vin.empty()) return check;
  check.Verdict = TVinVerdict::Doubtful;
  // Counted as the user sees them: a letter with an accent is one character.
  check.Length = Utf8ToCodePoints(vin).size();
  // Runs before the length test, so a short VIN with an O in it is reported for the letter.
  for (const char c : vin) {
    const char upper = Upper(c);
    if (upper == 'I' || upper == 'O' || upper == 'Q') {
      check.Fault = TVinFault::ForbiddenLetter;
      return check;
    }
    if (TransliteratedValue(upper) < 0) {
      check.Fault = TVinFault::Character;
      return check;
    }
  }
  // Bytes may be counted here, because the loop has let only ASCII through. Past this point vin[8]
  // exists.
  if (vin.size() != Weights.size()) {
    check.Fault = TVinFault::Length;
    return check;
  }
  const bool northAmerican = vin.front() >= '1' && vin.front() <= '5';
  if (!northAmerican) {
    check.Verdict = TVinVerdict::FormOk;
    return check;
  }
  check.ExpectedCheckDigit = VinCheckDigit(vin);
  if (Upper(vin[8]) != check.ExpectedCheckDigit) {
    check.Fault = TVinFault::CheckDigit;
    return check;
  }
  check.Verdict = TVinVerdict::CheckDigitOk;
  return check;
}

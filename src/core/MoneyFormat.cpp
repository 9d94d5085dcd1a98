/*
 * Keeps the one money format of the program in a static and derives from it how the symbol is
 * spelled in Windows-1252 text. SetMoneyFormat works out the spelling once, PlaceCurrencySymbol
 * writes it beside a number, and ShownText turns it back into the real symbol. Text built under
 * one format must be shown under the same one, since ShownText searches for the current spelling.
 */
#include "core/MoneyFormat.h"

#include "core/Win1252.h"

namespace {

struct TCurrentMoney {
  TMoneyFormat Format;
  // The symbol as the program's texts spell it: its Windows-1252 bytes, or
  // one stand-in for each of its characters.
  std::string Spelling = "$";
  bool StandsIn = false;
};

TCurrentMoney& Current() {
  static TCurrentMoney current;
  return current;
}

constexpr char NoBreakSpace = '\xA0';

}  // namespace

const TMoneyFormat& CurrentMoneyFormat() { return Current().Format; }

void SetMoneyFormat(const TMoneyFormat& format) {
  TCurrentMoney money{format, {}, false};
  const std::u32string points = Utf8ToCodePoints(format.Symbol);
  for (char32_t c : points) {
    const int byte = CodePointToWin1252(c);
    // The stand-in itself must not be taken for a character of the symbol.
    if (byte < 0 || byte == static_cast<unsigned char>(CurrencyStandIn)) money.StandsIn = true;
    money.Spelling += static_cast<char>(byte);
  }
  if (money.StandsIn) money.Spelling.assign(points.size(), CurrencyStandIn);
  Current() = std::move(money);
}

std::string PlaceCurrencySymbol(std::string_view number) {
  const TCurrentMoney& money = Current();
  const std::string space = money.Format.Spaced ? std::string(1, NoBreakSpace) : std::string();
  if (money.Format.SymbolAfter) return std::string(number) + space + money.Spelling;
  return money.Spelling + space + std::string(number);
}

std::string ShownText(std::string_view bytes) {
  const TCurrentMoney& money = Current();
  // StandsIn implies at least one character, so the search below never runs with an empty
  // spelling, which would match without moving on.
  if (!money.StandsIn) return Win1252ToUtf8(bytes);
  std::string out;
  for (std::size_t at = 0;;) {
    const std::size_t found = bytes.find(money.Spelling, at);
    out += Win1252ToUtf8(bytes.substr(at, found == std::string_view::npos ? found : found - at));
    if (found == std::string_view::npos) return out;
    out += money.Format.Symbol;
    at = found + money.Spelling.size();
  }
}

bool IsCurrencySymbol(std::string_view utf8) {
  const std::u32string points = Utf8ToCodePoints(utf8);
  // The empty text must be refused before front() and back() are read; the limit counts code
  // points, not UTF-8 bytes.
  if (points.empty() || points.size() > 8) return false;
  const auto blank = [](char32_t c) { return c == U' ' || c == U'\u00A0' || c == U'\u202F' || c == U'\u3000'; };
  if (blank(points.front()) || blank(points.back())) return false;
  for (char32_t c : points) {
    const bool c1Control = c >= 0x80 && c < 0xA0;
    if ((c >= U'0' && c <= U'9') || IsControlCharacter(c) || c1Control || c == U'\uFFFD') return false;
  }
  return true;
}

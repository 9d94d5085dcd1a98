/*
 * Converts text between Windows-1252, UTF-8 and code points, and makes control characters visible.
 * Code points are the middle form: each conversion decodes to them and encodes from them, with
 * AppendUtf8 and NextCodePoint doing the UTF-8 side. Decoding replaces malformed input and goes
 * on, while ValidUtf8Length stops at the first bad sequence and applies stricter rules.
 */
#include "core/Win1252.h"

namespace {

// Laid out by hand, eight entries a line, as code page tables are printed.
// clang-format off
constexpr char32_t High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
// clang-format on

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    // The lead byte takes the bits above the low six: 0xE9 becomes C3 A9.
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Decodes one UTF-8 sequence at s[i]; a malformed byte yields U+FFFD.
char32_t NextCodePoint(std::string_view s, std::size_t& i) {
  // Steps past at least one byte whatever it finds, so the loop in Utf8ToCodePoints comes to an
  // end on malformed text too.
  const unsigned char b = static_cast<unsigned char>(s[i++]);
  if (b < 0x80) return b;
  int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
  if (extra < 0) return 0xFFFD;
  // Strips the length marker from the lead byte: the mask is 0x1F, 0x0F or 0x07 for one, two or
  // three further bytes.
  char32_t c = b & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    // The byte that breaks the sequence is not consumed; it is decoded next as a start of its own,
    // so a plain letter after a cut sequence survives.
    if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
    c = (c << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
  }
  return c;
}

}  // namespace

// The cast to unsigned char at the callers matters: a plain char may be signed, and bytes from
// 0x80 up would turn negative.
char32_t Win1252ToCodePoint(unsigned char byte) { return byte >= 0x80 && byte < 0xA0 ? High[byte - 0x80] : byte; }

int CodePointToWin1252(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
  // Code points 0x80 to 0x9F are looked up too: 0x81 is in the table and maps to itself, while
  // 0x80 is not and gives -1.
  for (int i = 0; i < 32; ++i)
    if (High[i] == c) return 0x80 + i;
  return -1;
}

std::u32string Utf8ToCodePoints(std::string_view utf8) {
  std::u32string out;
  for (std::size_t i = 0; i < utf8.size();) out += NextCodePoint(utf8, i);
  return out;
}

std::string CodePointsToUtf8(std::u32string_view codePoints) {
  std::string out;
  for (char32_t c : codePoints) AppendUtf8(out, c);
  return out;
}

std::string Win1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char b : bytes) AppendUtf8(out, Win1252ToCodePoint(static_cast<unsigned char>(b)));
  return out;
}

std::string Utf8ToWin1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (char32_t c : Utf8ToCodePoints(utf8)) {
    const int b = CodePointToWin1252(c);
    out += b < 0 ? '?' : static_cast<char>(b);
  }
  return out;
}

std::size_t ValidUtf8Length(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const unsigned char b = static_cast<unsigned char>(s[i]);
    const int extra = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
    // Also stops at a sequence the text's end cuts short: with two bytes left, a lead byte that
    // needs two more fails, as 2 <= 2.
    if (extra < 0 || s.size() - i <= static_cast<std::size_t>(extra)) return i;
    char32_t c = extra == 0 ? b : b & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
      const unsigned char next = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) return i;
      c = (c << 6) | (next & 0x3F);
    }
    static constexpr char32_t Least[] = {0, 0x80, 0x800, 0x10000};
    // Least holds the smallest value that needs each length. C0 80 decodes to 0, below 0x80, and
    // is refused as overlong. The result is the start of the bad sequence, so the counted part
    // ends between characters.
    if (c < Least[extra] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return i;
    i += static_cast<std::size_t>(extra) + 1;
  }
  return i;
}

bool IsControlCharacter(char32_t c) { return c < 0x20 || c == 0x7F; }

char32_t ControlPicture(char32_t c) { return c < 0x20 ? 0x2400 + c : c == 0x7F ? 0x2421 : c; }

int ControlOfPicture(char32_t c) {
  // The picture of NUL gives 0, so callers must test for a negative result, not for zero.
  if (c >= 0x2400 && c < 0x2420) return static_cast<int>(c - 0x2400);
  return c == 0x2421 ? 0x7F : -1;
}

std::string Win1252ToUtf8ShowingControls(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  // Decodes first and substitutes afterwards, so pictures, which Windows-1252 cannot hold, go
  // straight into the UTF-8.
  for (char b : bytes) AppendUtf8(out, ControlPicture(Win1252ToCodePoint(static_cast<unsigned char>(b))));
  return out;
}

std::string TextForMessage(std::string_view utf8, std::size_t longest) {
  std::u32string points = Utf8ToCodePoints(utf8);
  for (char32_t& c : points) c = ControlPicture(c);
  // Pictures replace characters one for one, so the count is still that of the text. The dots come
  // on top: a cut message has longest + 3 characters.
  const bool cut = points.size() > longest;
  if (cut) points.resize(longest);
  return CodePointsToUtf8(points) + (cut ? "..." : "");
}

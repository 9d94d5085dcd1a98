#pragma once
// Windows-1252 text, the character set of the texts inside project files.
// Bytes 0x80-0x9F follow the Windows table; the five bytes it leaves
// undefined map to the code point of the same number, as Windows does.

#include <string>
#include <string_view>

char32_t Win1252ToCodePoint(unsigned char byte);
// The byte for a code point, or -1 when Windows-1252 cannot hold it.
int CodePointToWin1252(char32_t codePoint);

// The code points of UTF-8 text; a malformed sequence gives U+FFFD.
std::u32string Utf8ToCodePoints(std::string_view utf8);
std::string CodePointsToUtf8(std::u32string_view codePoints);

// How many bytes at the text's start are well-formed UTF-8: no overlong
// forms, no surrogates, nothing past U+10FFFF.
std::size_t ValidUtf8Length(std::string_view bytes);
inline bool IsUtf8(std::string_view bytes) { return ValidUtf8Length(bytes) == bytes.size(); }

std::string Win1252ToUtf8(std::string_view bytes);
// Characters that Windows-1252 cannot hold become "?".
std::string Utf8ToWin1252(std::string_view utf8);

// Control characters (C0 and DEL) break rows and columns of text that is
// split by tabs, commas or lines; where such text is made, each one is
// shown by its picture instead: U+2400..U+241F, and U+2421 for DEL ("\u2409"
// for a tab).
bool IsControlCharacter(char32_t codePoint);
char32_t ControlPicture(char32_t control);
// The control character a picture stands for; -1 for any other code point.
int ControlOfPicture(char32_t codePoint);
// UTF-8 text as a message shows it: each control character by its picture,
// cut after `longest` characters with "..." where it is longer.
std::string TextForMessage(std::string_view utf8, std::size_t longest);
// Windows-1252 text as UTF-8, each control character shown by its picture.
std::string Win1252ToUtf8ShowingControls(std::string_view bytes);

#pragma once
// The texts of core that a person reads, in the person's language.
//
// Core names each such text in English, the program's own words, with the
// context it belongs to: CoreText("DealText", "Asking price"). Until a
// translator is installed (English, and every test that links core alone)
// the English text comes back as it is, byte for byte. The platform layer
// installs a translator over Qt's (platform/Translations.h) when the user's
// language is another; lupdate finds the texts because it is told that
// CoreText and CoreAnsi are spelled like QCoreApplication::translate, and
// CORE_TEXT_NOOP like QT_TRANSLATE_NOOP (translations/CMakeLists.txt).
//
// The English texts are ASCII. CoreText gives UTF-8, for texts that end in
// a QString or a UTF-8 message; CoreAnsi gives Windows-1252, for texts that
// go beside the record's Windows-1252 texts (the grid, the deal pane, the
// report, the clipboard). Every translation of the four languages fits
// Windows-1252; a character that does not would show as "?".
//
// A text in a file that a program reads back (the .car records, the CSV
// column names and condition words, the evaluation's headings) is a file
// format and is never translated.

#include <initializer_list>
#include <string>
#include <string_view>

// What a translator returns for a text: its translation as UTF-8, or the
// text itself when it has none.
using TCoreTranslator = std::string (*)(const char* context, const char* source, const char* disambiguation);

// nullptr puts English back.
void SetCoreTranslator(TCoreTranslator translator);

// `source` and `context` are string literals, so that lupdate finds them.
std::string CoreText(const char* context, const char* source, const char* disambiguation = nullptr);
std::string CoreAnsi(const char* context, const char* source, const char* disambiguation = nullptr);

// Marks a text in a table for lupdate; the table keeps the English text and
// the code translates it where it is shown, with CoreText(context, entry).
#define CORE_TEXT_NOOP(context, source) source

// The places "%1", "%2", ... of `text` filled with the arguments in one
// pass, as QString::arg(a, b, ...) fills them: the lowest place number gets
// the first argument, the next lowest the second, so that a translation may
// put them in another order. An argument that holds "%1" is not read again.
std::string FillInAll(std::string_view text, std::initializer_list<std::string_view> arguments);
template <typename... TArgs>
std::string FillIn(std::string_view text, const TArgs&... arguments) {
  return FillInAll(text, {std::string_view(arguments)...});
}

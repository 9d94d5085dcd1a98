/*
 * Looks texts up through one installed function pointer and fills their numbered places. CoreText
 * and CoreAnsi read that pointer at each call, so a change of translator affects later calls, not
 * strings already returned. FillInAll works on bytes and never asks for a translation itself.
 */
#include "core/Texts.h"

#include <array>
#include <utility>

#include "core/Win1252.h"

namespace {

TCoreTranslator Translator = nullptr;

}  // namespace

void SetCoreTranslator(TCoreTranslator translator) { Translator = translator; }

std::string CoreText(const char* context, const char* source, const char* disambiguation) {
  return Translator ? Translator(context, source, disambiguation) : std::string(source);
}

std::string CoreAnsi(const char* context, const char* source, const char* disambiguation) {
  return Translator ? Utf8ToWin1252(Translator(context, source, disambiguation)) : std::string(source);
}

namespace {

// The place number at `at` ("%" and one or two digits, 1..99), and its length.
std::pair<int, std::size_t> PlaceAt(std::string_view text, std::size_t at) {
  // A length of 0 means no place. "%0" comes back as number 0, which FillInAll also leaves as
  // plain text.
  if (text[at] != '%' || at + 1 >= text.size() || text[at + 1] < '0' || text[at + 1] > '9') return {0, 0};
  int number = text[at + 1] - '0';
  std::size_t length = 2;
  if (at + 2 < text.size() && text[at + 2] >= '0' && text[at + 2] <= '9') {
    number = number * 10 + (text[at + 2] - '0');
    length = 3;
  }
  return {number, length};
}

}  // namespace

std::string FillInAll(std::string_view text, std::initializer_list<std::string_view> arguments) {
  // Which argument each place number takes: the lowest numbers in turn.
  std::array<int, 100> argumentOf{};
  argumentOf.fill(-1);
  std::array<bool, 100> used{};
  for (std::size_t i = 0; i < text.size(); ++i)
    if (const auto [number, length] = PlaceAt(text, i); number > 0) used[static_cast<std::size_t>(number)] = true;
  int next = 0;
  // With "%5 of %2" and two arguments, %2 takes the first and %5 the second. Places left over when
  // the arguments run out keep -1 and stay in the text.
  for (std::size_t number = 1; number < used.size() && next < static_cast<int>(arguments.size()); ++number)
    if (used[number]) argumentOf[number] = next++;
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto [number, length] = PlaceAt(text, i);
    if (number > 0 && argumentOf[static_cast<std::size_t>(number)] >= 0) {
      out += *(arguments.begin() + argumentOf[static_cast<std::size_t>(number)]);
      // The loop's own ++i steps over the last character of the place.
      i += length - 1;
    } else {
      out += text[i];
    }
  }
  return out;
}

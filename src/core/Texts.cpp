#include "core/Texts.h"

#include "core/Win1252.h"

namespace {

TCoreTranslator Translator = nullptr;

}  // namespace

void SetCoreTranslator(TCoreTranslator translator) { Translator = translator; }

bool HasCoreTranslator() { return Translator != nullptr; }

std::string CoreText(const char* context, const char* source, const char* disambiguation) {
  return Translator ? Translator(context, source, disambiguation) : std::string(source);
}

std::string CoreAnsi(const char* context, const char* source, const char* disambiguation) {
  return Translator ? Utf8ToWin1252(Translator(context, source, disambiguation)) : std::string(source);
}

std::string FillIn(std::string text, const std::string& argument) {
  // The lowest place number in the text, as QString::arg finds it: "%" and
  // one or two digits, 1 to 99.
  int lowest = 100;
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '%' || text[i + 1] < '0' || text[i + 1] > '9') continue;
    int number = text[i + 1] - '0';
    if (i + 2 < text.size() && text[i + 2] >= '0' && text[i + 2] <= '9') number = number * 10 + (text[i + 2] - '0');
    if (number > 0 && number < lowest) lowest = number;
  }
  if (lowest == 100) return text;
  std::string out;
  out.reserve(text.size() + argument.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '9') {
      int number = text[i + 1] - '0';
      std::size_t length = 2;
      if (i + 2 < text.size() && text[i + 2] >= '0' && text[i + 2] <= '9') {
        number = number * 10 + (text[i + 2] - '0');
        length = 3;
      }
      if (number == lowest) {
        out += argument;
        i += length - 1;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

/*
 * Reads JSON text into a tree of TJsonValue and writes such a tree back as indented text. The
 * reader is a recursive descent over one text with a single position, FAt: Value picks a method by
 * the first character, and that method starts on this character and leaves FAt just past what it
 * read. Errors end the reading with an EJsonError whose line and column are worked out from FAt,
 * so FAt has to stand on the faulty spot before Fail is called. The writer walks the tree the same
 * way, passing the nesting level down for the indent.
 */
#include "core/Json.h"

#include <array>
#include <charconv>
#include <cmath>
#include <unordered_set>

#include "core/Texts.h"
#include "core/Win1252.h"

namespace {

// Serves for one document: the position is not rewound, and the text is only viewed, so the caller
// must keep it alive during the reading.
class TJsonReader {
 public:
  explicit TJsonReader(std::string_view text) : FText(text) {}

  TJsonValue Document() {
    // A byte order mark is not JSON, but editors write one.
    if (FText.starts_with("\xEF\xBB\xBF")) FAt = 3;
    // Checking the encoding once up front lets StringValue copy bytes unexamined. On failure FAt
    // goes to the end of the valid part, so the message points at the first bad byte.
    const std::size_t valid = ValidUtf8Length(FText);
    if (valid < FText.size()) {
      FAt = valid;
      Fail(CoreText("Json", "the file is not UTF-8 text from here on"));
    }
    SkipBlanks();
    if (AtEnd()) Fail(CoreText("Json", "the file is empty: it holds no value"));
    TJsonValue value = Value(0);
    SkipBlanks();
    // One document holds one value, so "1 2" is refused at the 2.
    if (!AtEnd()) Fail(CoreText("Json", "more follows the end of the value"));
    return value;
  }

 private:
  [[noreturn]] void Fail(const std::string& problem) const {
    int line = 1;
    int column = 1;
    for (std::size_t i = 0; i < FAt && i < FText.size(); ++i) {
      if (FText[i] == '\n') {
        ++line;
        // UTF-8 continuation bytes (10xxxxxx) are left out, so the column counts characters and
        // not bytes.
        column = 1;
      } else if ((static_cast<unsigned char>(FText[i]) & 0xC0) != 0x80) {
        ++column;
      }
    }
    throw EJsonError(line, column, problem);
  }

  bool AtEnd() const { return FAt >= FText.size(); }
  // Does not test for the end; the caller must have ruled out AtEnd first.
  char Peek() const { return FText[FAt]; }

  void SkipBlanks() {
    while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r')) ++FAt;
  }

  void Expect(std::string_view word) {
    // Near the end substr gives a shorter text, so "tru" simply does not match. FAt has not moved
    // yet, and the error points at the start of the word.
    if (FText.substr(FAt, word.size()) != word) Fail(CoreText("Json", "a value is not JSON here"));
    FAt += word.size();
  }

  TJsonValue Value(int depth) {
    // The outermost value has depth 0. The limit bounds the recursion, so deeply nested input
    // cannot exhaust the stack.
    if (depth >= MaxJsonDepth)
      Fail(FillIn(CoreText("Json", "the values nest more than %1 deep"), std::to_string(MaxJsonDepth)));
    if (AtEnd()) Fail(CoreText("Json", "the file ends where a value should be"));
    switch (Peek()) {
      case '{': return ObjectValue(depth);
      case '[': return ArrayValue(depth);
      case '"': return TJsonValue(StringValue());
      case 't': Expect("true"); return TJsonValue(true);
      case 'f': Expect("false"); return TJsonValue(false);
      case 'n': Expect("null"); return {};
      // Takes whatever starts like none of the above; NumberValue refuses it if it is no number.
      default: return TJsonValue(NumberValue());
    }
  }

  TJsonValue ObjectValue(int depth) {
    ++FAt;
    TJsonValue object = TJsonValue::Object();
    // Names seen so far in this object. The check is made here because Set appends without looking
    // for an equal name.
    std::unordered_set<std::string> names;
    SkipBlanks();
    // The empty object is settled before the loop, where a name is required; that is also why a
    // comma before the "}" is refused.
    if (!AtEnd() && Peek() == '}') {
      ++FAt;
      return object;
    }
    for (;;) {
      SkipBlanks();
      if (AtEnd()) Fail(CoreText("Json", "the file ends inside an object: a '}' is missing"));
      if (Peek() != '"') Fail(CoreText("Json", "a member's name in quotes is missing"));
      const std::size_t nameAt = FAt;
      std::string name = StringValue();
      if (!names.insert(name).second) {
        FAt = nameAt;
        Fail(FillIn(CoreText("Json", "the member \"%1\" is named twice"), TextForMessage(name, 40)));
      }
      SkipBlanks();
      if (AtEnd() || Peek() != ':') Fail(CoreText("Json", "a ':' is missing after a member's name"));
      ++FAt;
      SkipBlanks();
      object.Set(std::move(name), Value(depth + 1));
      SkipBlanks();
      if (AtEnd()) Fail(CoreText("Json", "the file ends inside an object: a '}' is missing"));
      if (Peek() == '}') {
        ++FAt;
        return object;
      }
      if (Peek() != ',') Fail(CoreText("Json", "a ',' or '}' is missing"));
      ++FAt;
    }
  }

  TJsonValue ArrayValue(int depth) {
    ++FAt;
    TJsonValue array = TJsonValue::Array();
    SkipBlanks();
    // Settled before the loop, which demands a value: in "[1,]" the "]" after the comma reaches
    // Value and is refused.
    if (!AtEnd() && Peek() == ']') {
      ++FAt;
      return array;
    }
    for (;;) {
      SkipBlanks();
      array.Add(Value(depth + 1));
      SkipBlanks();
      if (AtEnd()) Fail(CoreText("Json", "the file ends inside a list: a ']' is missing"));
      if (Peek() == ']') {
        ++FAt;
        return array;
      }
      if (Peek() != ',') Fail(CoreText("Json", "a ',' or ']' is missing"));
      ++FAt;
    }
  }

  int HexDigits() {
    // FAt is never past the end here, so the subtraction cannot wrap.
    if (FText.size() - FAt < 4) Fail(CoreText("Json", "an escape \\u needs four hexadecimal digits"));
    int value = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = FText[FAt++];
      const int digit = c >= '0' && c <= '9'   ? c - '0'
                        : c >= 'a' && c <= 'f' ? c - 'a' + 10
                        : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                               : -1;
      if (digit < 0) {
        // The character has already been passed; stepping back makes the error point at it.
        --FAt;
        Fail(CoreText("Json", "an escape \\u needs four hexadecimal digits"));
      }
      // Each digit moves the earlier ones up by 16: "00e9" gives 14 * 16 + 9 = 233.
      value = value * 16 + digit;
    }
    return value;
  }

  char32_t EscapedCodePoint() {
    const std::size_t at = FAt;
    char32_t c = static_cast<char32_t>(HexDigits());
    if (c >= 0xDC00 && c <= 0xDFFF) {
      FAt = at;
      Fail(CoreText("Json", "an escape stands for half a character"));
    }
    if (c >= 0xD800 && c <= 0xDBFF) {
      if (FText.substr(FAt, 2) != "\\u") {
        FAt = at;
        Fail(CoreText("Json", "an escape stands for half a character"));
      }
      FAt += 2;
      const char32_t low = static_cast<char32_t>(HexDigits());
      if (low < 0xDC00 || low > 0xDFFF) {
        FAt = at;
        Fail(CoreText("Json", "an escape stands for half a character"));
      }
      c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
    }
    return c;
  }

  std::string StringValue() {
    ++FAt;
    std::string out;
    for (;;) {
      if (AtEnd()) Fail(CoreText("Json", "the file ends inside a text: a '\"' is missing"));
      const char c = Peek();
      if (c == '"') {
        ++FAt;
        return out;
      }
      // Raw line breaks and tabs fall under this too, so a text cannot run over several lines.
      if (static_cast<unsigned char>(c) < 0x20)
        Fail(CoreText("Json", "a text holds a control character that is not written as an escape"));
      if (c == '\\') {
        ++FAt;
        if (AtEnd()) Fail(CoreText("Json", "the file ends inside a text"));
        // Moves past the letter, so that EscapedCodePoint finds FAt on the first hexadecimal
        // digit; the default case steps back to report the letter itself.
        const char e = FText[FAt++];
        switch (e) {
          case '"': out += '"'; break;
          case '\\': out += '\\'; break;
          case '/': out += '/'; break;
          case 'b': out += '\b'; break;
          case 'f': out += '\f'; break;
          case 'n': out += '\n'; break;
          case 'r': out += '\r'; break;
          case 't': out += '\t'; break;
          case 'u': out += CodePointsToUtf8(std::u32string(1, EscapedCodePoint())); break;
          default: --FAt; Fail(CoreText("Json", "a text holds an escape JSON does not know"));
        }
        continue;
      }
      // The whole text was found to be UTF-8 before it was read.
      out += c;
      ++FAt;
    }
  }

  // Checks the number against JSON's grammar before converting it, because std::from_chars would
  // also take forms JSON does not have, such as ".5" or "5.".
  double NumberValue() {
    const std::size_t start = FAt;
    auto digits = [&] {
      const std::size_t from = FAt;
      while (!AtEnd() && Peek() >= '0' && Peek() <= '9') ++FAt;
      return FAt - from;
    };
    if (!AtEnd() && Peek() == '-') ++FAt;
    // Nothing but a point or an exponent may follow a leading zero: "012" ends after the 0, and
    // the caller then refuses the 1.
    if (!AtEnd() && Peek() == '0')
      ++FAt;
    else if (digits() == 0)
      Fail(CoreText("Json", "a value is not JSON here"));
    if (!AtEnd() && Peek() == '.') {
      ++FAt;
      if (digits() == 0) Fail(CoreText("Json", "a number has no digits after its '.'"));
    }
    if (!AtEnd() && (Peek() == 'e' || Peek() == 'E')) {
      ++FAt;
      if (!AtEnd() && (Peek() == '+' || Peek() == '-')) ++FAt;
      if (digits() == 0) Fail(CoreText("Json", "a number has no digits in its exponent"));
    }
    double value = 0;
    const auto [end, error] = std::from_chars(FText.data() + start, FText.data() + FAt, value);
    if (end != FText.data() + FAt || !std::isfinite(value) || error == std::errc::result_out_of_range) {
      // Only too large a magnitude is refused; one too small to tell from 0 is 0.
      const std::string_view text = FText.substr(start, FAt - start);
      // std::from_chars reports too large and too small with the same error, so the exponent's
      // sign tells them apart: 1e-400 becomes 0, 1e400 is refused.
      const std::size_t e = text.find_first_of("eE");
      if (error == std::errc::result_out_of_range && e != std::string_view::npos && e + 1 < text.size() &&
          text[e + 1] == '-')
        return 0.0;
      // Back to the start of the number, where the error is to be shown.
      FAt = start;
      Fail(CoreText("Json", "a number is too large"));
    }
    return value;
  }

  std::string_view FText;
  // Index of the next byte to read.
  std::size_t FAt = 0;
};

// Bytes from 0x80 up go out unchanged, so the text must already be UTF-8 for ParseJson to accept
// the result.
void WriteString(std::string& out, const std::string& text) {
  out += '"';
  for (const char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
          static constexpr char Hex[] = "0123456789abcdef";
          out += "\\u00";
          out += Hex[(c >> 4) & 0xF];
          out += Hex[c & 0xF];
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

void WriteNumber(std::string& out, double value) {
  // Infinity and NaN have no form in JSON, so they stop the writing with an exception instead of
  // producing a file that cannot be read.
  if (!std::isfinite(value)) throw std::invalid_argument("JSON has no number that is not finite");
  std::array<char, 64> buffer{};
  // Without a precision std::to_chars writes the shortest text that reads back as the same double,
  // so 0.1 stays "0.1".
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  out.append(buffer.data(), result.ptr);
}

// Expects the caller to have indented the value's first line already. Contents go one level
// deeper, two blanks per level, and the closing bracket returns to the value's own level.
void WriteValue(std::string& out, const TJsonValue& value, int level) {
  const std::string indent(static_cast<std::size_t>(2 * (level + 1)), ' ');
  const std::string closing(static_cast<std::size_t>(2 * level), ' ');
  switch (value.Kind()) {
    case TJsonValue::TKind::Null: out += "null"; return;
    case TJsonValue::TKind::Bool: out += value.Bool() ? "true" : "false"; return;
    case TJsonValue::TKind::Number: WriteNumber(out, value.Number()); return;
    case TJsonValue::TKind::String: WriteString(out, value.String()); return;
    case TJsonValue::TKind::Array:
      if (value.Items().empty()) {
        out += "[]";
        return;
      }
      out += "[\n";
      for (std::size_t i = 0; i < value.Items().size(); ++i) {
        out += indent;
        WriteValue(out, value.Items()[i], level + 1);
        // JSON allows no comma after the last item, so that one gets the line break alone.
        out += i + 1 < value.Items().size() ? ",\n" : "\n";
      }
      out += closing + "]";
      return;
    case TJsonValue::TKind::Object:
      if (value.Members().empty()) {
        out += "{}";
        return;
      }
      out += "{\n";
      // Members keep the order they were added in, so a file that is read and written again keeps
      // its order.
      for (std::size_t i = 0; i < value.Members().size(); ++i) {
        out += indent;
        WriteString(out, value.Members()[i].first);
        out += ": ";
        WriteValue(out, value.Members()[i].second, level + 1);
        out += i + 1 < value.Members().size() ? ",\n" : "\n";
      }
      out += closing + "}";
      return;
  }
}

}  // namespace

// Searches from the front and gives the first match, or null when there is none. The pointer leads
// into this object, so it must not be used after the object is gone.
const TJsonValue* TJsonValue::Find(std::string_view name) const {
  for (const auto& [key, value] : FMembers)
    if (key == name) return &value;
  return nullptr;
}

TJsonValue& TJsonValue::Add(TJsonValue item) {
  FItems.push_back(std::move(item));
  // Gives the stored item and not the argument, so the caller can go on filling it in place.
  return FItems.back();
}

TJsonValue& TJsonValue::Set(std::string name, TJsonValue value) {
  // Always appends: setting a name a second time adds a second member, and Find keeps returning
  // the first.
  FMembers.emplace_back(std::move(name), std::move(value));
  return FMembers.back().second;
}

EJsonError::EJsonError(int line, int column, const std::string& problem)
    : std::runtime_error(
          FillIn(CoreText("Json", "line %1, column %2: %3"), std::to_string(line), std::to_string(column), problem)) {}

// Gives the whole tree or throws EJsonError; a partly read value never reaches the caller.
TJsonValue ParseJson(std::string_view text) { return TJsonReader(text).Document(); }

std::string WriteJson(const TJsonValue& value) {
  std::string out;
  WriteValue(out, value, 0);
  return out + "\n";
}

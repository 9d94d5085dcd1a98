#pragma once
// JSON text (RFC 8259) as the details file uses it: read strictly, so that
// a damaged or hostile file is told rather than half taken, and written in
// a layout people read and edit: two spaces a level, one member a line.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TJsonValue {
 public:
  enum class TKind { Null, Bool, Number, String, Array, Object };
  using TMembers = std::vector<std::pair<std::string, TJsonValue>>;

  TJsonValue() = default;
  explicit TJsonValue(bool value) : FKind(TKind::Bool), FBool(value) {}
  explicit TJsonValue(double value) : FKind(TKind::Number), FNumber(value) {}
  explicit TJsonValue(int value) : TJsonValue(static_cast<double>(value)) {}
  explicit TJsonValue(std::string value) : FKind(TKind::String), FString(std::move(value)) {}
  explicit TJsonValue(const char* value) : TJsonValue(std::string(value)) {}
  static TJsonValue Array() { return TJsonValue(TKind::Array); }
  static TJsonValue Object() { return TJsonValue(TKind::Object); }

  TKind Kind() const { return FKind; }
  bool IsNull() const { return FKind == TKind::Null; }
  bool Bool() const { return FBool; }
  double Number() const { return FNumber; }
  const std::string& String() const { return FString; }
  // An array's items; an object's members in the order the text gives them.
  const std::vector<TJsonValue>& Items() const { return FItems; }
  const TMembers& Members() const { return FMembers; }
  // The member of that name, or nullptr.
  const TJsonValue* Find(std::string_view name) const;

  // Building: an item at an array's end, a member at an object's.
  TJsonValue& Add(TJsonValue item);
  TJsonValue& Set(std::string name, TJsonValue value);

  bool operator==(const TJsonValue&) const = default;

 private:
  explicit TJsonValue(TKind kind) : FKind(kind) {}

  TKind FKind = TKind::Null;
  bool FBool = false;
  double FNumber = 0;
  std::string FString;
  std::vector<TJsonValue> FItems;
  TMembers FMembers;
};

// Text that is not JSON, or JSON past the reader's limits. what() says
// where and what, in English for a message: "line 3, column 7: a value is
// missing".
class EJsonError : public std::runtime_error {
 public:
  EJsonError(int line, int column, const std::string& problem);
};

// Nesting deeper than this is refused: no real file comes near it, and a
// hostile one cannot exhaust the stack.
inline constexpr int MaxJsonDepth = 64;

// The one value the text holds, with blanks around it. Strings must be
// UTF-8, with no control characters but as escapes; numbers must fit a
// double; an object may not name a member twice. Throws EJsonError.
TJsonValue ParseJson(std::string_view text);

// The value as text ending in a line break. Numbers are written in the
// fewest digits that read back as the same double; they must be finite.
std::string WriteJson(const TJsonValue& value);

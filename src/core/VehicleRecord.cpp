/*
 * Turns a vehicle into its fixed block of file bytes and back, and gives words for its codes.
 * WriteRecord and ReadRecord go through the same offsets and the same Put and Get pairs, so a
 * change to one side needs its match in the other. HasRecordShape looks at raw bytes, because
 * ReadRecord clamps long lengths and would hide them.
 */
#include "core/VehicleRecord.h"

#include "core/Texts.h"

#include <bit>
#include <cstring>

namespace {

// Field offsets of the file layout.
constexpr std::size_t OffDescription = 0;
constexpr std::size_t OffMake = 41;
constexpr std::size_t OffModel = 62;
// The model takes bytes 62 to 82, a length byte and 20 characters; byte 83 is filler, so that the
// year starts on a multiple of four.
constexpr std::size_t OffYear = 84;
constexpr std::size_t OffPrice = 88;
constexpr std::size_t OffMileage = 96;
constexpr std::size_t OffRating = 104;
constexpr std::size_t OffTires = 112;
constexpr std::size_t OffBody = 116;
constexpr std::size_t OffEngine = 120;
constexpr std::size_t OffDrivetrain = 124;
constexpr std::size_t OffReliability = 128;
// Reliability ends at byte 131, and four filler bytes bring the accessories to a multiple of
// eight. Three of 32 bytes from 136 end exactly at 232, the record size.
constexpr std::size_t OffAccessories = 136;
constexpr std::size_t AccessorySize = 32;
// A name fills bytes 0 to 20 of its accessory; 21 to 23 are filler.
constexpr std::size_t OffAccessoryValue = 24;

void PutU32(std::uint8_t* p, std::uint32_t v) {
  // Shifting makes the file's byte order independent of the machine's: 1990, or 0x7C6, is stored
  // as C6 07 00 00.
  for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}
void PutU64(std::uint8_t* p, std::uint64_t v) {
  for (int i = 0; i < 8; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}
std::uint32_t GetU32(const std::uint8_t* p) {
  std::uint32_t v = 0;
  // Starts at the highest byte, so that the one at p[0] ends up lowest.
  for (int i = 3; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}
std::uint64_t GetU64(const std::uint8_t* p) {
  std::uint64_t v = 0;
  for (int i = 7; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}
void PutI32(std::uint8_t* p, std::int32_t v) { PutU32(p, static_cast<std::uint32_t>(v)); }
std::int32_t GetI32(const std::uint8_t* p) { return static_cast<std::int32_t>(GetU32(p)); }
// Moves the bits and not the number, so every value, NaN included, keeps its exact pattern.
void PutDouble(std::uint8_t* p, double v) { PutU64(p, std::bit_cast<std::uint64_t>(v)); }
double GetDouble(const std::uint8_t* p) { return std::bit_cast<double>(GetU64(p)); }

// Needs capacity + 1 bytes at p. Longer text is cut without notice, and the capacity must stay
// below 256 to fit the length byte.
void PutText(std::uint8_t* p, const std::string& text, std::size_t capacity) {
  const std::size_t n = text.size() < capacity ? text.size() : capacity;
  p[0] = static_cast<std::uint8_t>(n);
  // A length byte, then the characters: the record holds no terminator.
  std::memcpy(p + 1, text.data(), n);  // NOLINT(bugprone-not-null-terminated-result)
}
std::string GetText(const std::uint8_t* p, std::size_t capacity) {
  std::size_t n = p[0];
  // Keeps the read inside the field: a length byte of 200 in the make would otherwise take in the
  // model and the numbers after it.
  if (n > capacity) n = capacity;
  return std::string(reinterpret_cast<const char*>(p + 1), n);
}

const char* const ConditionWords[] = {CORE_TEXT_NOOP("VehicleRecord", "Poor"), CORE_TEXT_NOOP("VehicleRecord", "Fair"),
                                      CORE_TEXT_NOOP("VehicleRecord", "Average"),
                                      CORE_TEXT_NOOP("VehicleRecord", "Good"), CORE_TEXT_NOOP("VehicleRecord", "New")};
const char* const ReliabilityWords[] = {
    CORE_TEXT_NOOP("VehicleRecord", "Poor"), CORE_TEXT_NOOP("VehicleRecord", "Fair"),
    CORE_TEXT_NOOP("VehicleRecord", "Average"), CORE_TEXT_NOOP("VehicleRecord", "Good"),
    CORE_TEXT_NOOP("VehicleRecord", "Excellent")};

}  // namespace

// Counts bytes, which are characters in Windows-1252; UTF-8 text could be cut in the middle of a
// character.
std::string ShortText(std::string_view text, std::size_t capacity) { return std::string(text.substr(0, capacity)); }

void WriteRecord(const TVehicleRecord& r, std::span<std::uint8_t, RecordSize> out) {
  std::uint8_t* p = out.data();
  // Must come before the fields are put: PutText writes only the characters it has, and the filler
  // is written nowhere else.
  std::memset(p, 0, RecordSize);
  PutText(p + OffDescription, r.Description, DescriptionCapacity);
  PutText(p + OffMake, r.Make, MakeCapacity);
  PutText(p + OffModel, r.Model, ModelCapacity);
  PutI32(p + OffYear, r.Year);
  PutDouble(p + OffPrice, r.Price);
  PutDouble(p + OffMileage, r.Mileage);
  PutDouble(p + OffRating, r.Rating);
  PutI32(p + OffTires, r.Tires);
  PutI32(p + OffBody, r.Body);
  PutI32(p + OffEngine, r.Engine);
  PutI32(p + OffDrivetrain, r.Drivetrain);
  PutI32(p + OffReliability, r.Reliability);
  for (int i = 0; i < AccessoryCount; ++i) {
    // The third accessory starts at 136 + 64 = 200, and its value at 224 takes the record's last
    // eight bytes.
    std::uint8_t* a = p + OffAccessories + AccessorySize * i;
    PutText(a, r.Accessories[i].Name, AccessoryNameCapacity);
    PutDouble(a + OffAccessoryValue, r.Accessories[i].Value);
  }
}

TVehicleRecord ReadRecord(std::span<const std::uint8_t, RecordSize> in) {
  const std::uint8_t* p = in.data();
  // Details stay empty, as the bytes hold none; a caller that replaces a vehicle with the result
  // has to carry them over itself.
  TVehicleRecord r;
  r.Description = GetText(p + OffDescription, DescriptionCapacity);
  r.Make = GetText(p + OffMake, MakeCapacity);
  r.Model = GetText(p + OffModel, ModelCapacity);
  r.Year = GetI32(p + OffYear);
  r.Price = GetDouble(p + OffPrice);
  r.Mileage = GetDouble(p + OffMileage);
  r.Rating = GetDouble(p + OffRating);
  r.Tires = GetI32(p + OffTires);
  r.Body = GetI32(p + OffBody);
  r.Engine = GetI32(p + OffEngine);
  r.Drivetrain = GetI32(p + OffDrivetrain);
  r.Reliability = GetI32(p + OffReliability);
  for (int i = 0; i < AccessoryCount; ++i) {
    const std::uint8_t* a = p + OffAccessories + AccessorySize * i;
    r.Accessories[i].Name = GetText(a, AccessoryNameCapacity);
    r.Accessories[i].Value = GetDouble(a + OffAccessoryValue);
  }
  return r;
}

bool HasRecordShape(std::span<const std::uint8_t, RecordSize> in) {
  const std::uint8_t* p = in.data();
  if (p[OffDescription] > DescriptionCapacity || p[OffMake] > MakeCapacity || p[OffModel] > ModelCapacity) return false;
  for (int i = 0; i < AccessoryCount; ++i)
    if (p[OffAccessories + AccessorySize * i] > AccessoryNameCapacity) return false;
  // Read as a number, four letters are far too large: "Ford" gives 0x64726F46, while a year such
  // as 1990 passes easily. The price, mileage, rating and accessory values are not examined.
  for (const std::size_t at : {OffYear, OffTires, OffBody, OffEngine, OffDrivetrain, OffReliability}) {
    const std::int32_t value = GetI32(p + at);
    if (value <= -65536 || value >= 65536) return false;
  }
  return true;
}

// The range test guards the table index, since a record read from a file may hold other codes.
std::string ConditionWord(std::int32_t code) { return code >= 0 && code <= 4 ? ConditionWords[code] : ""; }

std::string ReliabilityWord(std::int32_t code) { return code >= 0 && code <= 4 ? ReliabilityWords[code] : ""; }

std::string ShownConditionWord(std::int32_t code) {
  // Looks up the translation by the English word and the context it was marked with in the table;
  // the two must stay the same.
  return code >= 0 && code <= 4 ? CoreAnsi("VehicleRecord", ConditionWords[code]) : "";
}

std::string ShownReliabilityWord(std::int32_t code) {
  return code >= 0 && code <= 4 ? CoreAnsi("VehicleRecord", ReliabilityWords[code]) : "";
}

double AccessoriesTotal(const TVehicleRecord& record) {
  double total = 0.0;
  // Values count whether or not the accessory has a name, and a single NaN makes the total NaN.
  for (const TAccessory& a : record.Accessories) total = total + a.Value;
  return total;
}

bool HasNamedAccessory(const TVehicleRecord& record) {
  for (const TAccessory& a : record.Accessories)
    if (!a.Name.empty()) return true;
  return false;
}

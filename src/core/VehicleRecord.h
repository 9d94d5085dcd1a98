#pragma once
// One candidate vehicle and its fixed 232-byte file layout.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/VehicleDetails.h"

inline constexpr std::size_t RecordSize = 232;
inline constexpr std::size_t DescriptionCapacity = 40;
inline constexpr std::size_t MakeCapacity = 20;
inline constexpr std::size_t ModelCapacity = 20;
inline constexpr std::size_t AccessoryNameCapacity = 20;
inline constexpr int AccessoryCount = 3;

// Texts hold Windows-1252 bytes, one byte per character, never more than
// their field's capacity.
struct TAccessory {
  std::string Name;
  double Value = 0.0;
  bool operator==(const TAccessory&) const = default;
};

struct TVehicleRecord {
  std::string Description;
  std::string Make;
  std::string Model;
  std::int32_t Year = 0;
  double Price = 0.0;
  double Mileage = 0.0;
  double Rating = 0.0;
  std::int32_t Tires = 0;
  std::int32_t Body = 0;
  std::int32_t Engine = 0;
  std::int32_t Drivetrain = 0;
  std::int32_t Reliability = 0;
  std::array<TAccessory, AccessoryCount> Accessories{};
  // Kept in the project's details file, never in the 232 bytes; it stays
  // with the record as the record is moved, sorted, deleted or undone.
  TVehicleDetails Details;
  bool operator==(const TVehicleRecord&) const = default;
};

// A text cut to the capacity of the field it is stored in.
std::string ShortText(std::string_view text, std::size_t capacity);

// Writes the record at the fixed offsets, little-endian; filler bytes and the
// character bytes past a text's length are written as zero.
void WriteRecord(const TVehicleRecord& record, std::span<std::uint8_t, RecordSize> out);
// Reads a record; a length byte above the field's capacity counts as the capacity.
TVehicleRecord ReadRecord(std::span<const std::uint8_t, RecordSize> in);
// Whether the bytes have the shape of a record: every length byte within
// its field's capacity, and a year and condition codes of a size a record
// holds (below 65536 either way), which the bytes of text or pictures
// almost never give.
bool HasRecordShape(std::span<const std::uint8_t, RecordSize> in);

// Words for condition codes 0..4 (4 best); any other code gives "". These
// are the English words that files hold (the CSV file's word columns).
std::string ConditionWord(std::int32_t code);
std::string ReliabilityWord(std::int32_t code);
// The same words as a person reads them, in the user's language, as
// Windows-1252 text (core/Texts.h); "" for any other code.
std::string ShownConditionWord(std::int32_t code);
std::string ShownReliabilityWord(std::int32_t code);

double AccessoriesTotal(const TVehicleRecord& record);
bool HasNamedAccessory(const TVehicleRecord& record);

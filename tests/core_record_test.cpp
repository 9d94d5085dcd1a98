/*
 * Checks the fixed-size binary form of a vehicle record and the project files made of such
 * records. One sample vehicle is spelled twice, as raw bytes and as a record, so reading and
 * writing are each compared with data the code under test did not produce. The layout tests alter
 * single bytes of that sample. The project tests join whole samples into files, pass them through
 * DecodeProject and EncodeProject, and match the exact message of each EProjectFileError.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#include "core/ProjectFile.h"
#include "core/VehicleRecord.h"

namespace {

using TBytes = std::vector<std::uint8_t>;

// Stores a length byte, then the characters. Bytes left from a longer earlier text stay where they
// are, and the capacity is not checked, so the caller must pass a text that fits its field.
void PutText(TBytes& b, std::size_t at, const std::string& s) {
  b[at] = static_cast<std::uint8_t>(s.size());
  std::memcpy(&b[at + 1], s.data(), s.size());
}
// Lowest byte first, whatever the host's own order: 1988 is 0x7C4 and becomes C4 07 00 00. A size
// above 8 would shift by 64 bits or more, which is undefined.
void PutLE(TBytes& b, std::size_t at, std::uint64_t v, int size) {
  for (int i = 0; i < size; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}
void PutDouble(TBytes& b, std::size_t at, double v) { PutLE(b, at, std::bit_cast<std::uint64_t>(v), 8); }

// A record laid out byte by byte at the documented offsets.
TBytes FixtureBytes() {
  // Starting from zeros fixes the fillers and the unused tail of each text at zero, which the
  // writing test relies on.
  TBytes b(RecordSize, 0);
  PutText(b, 0, "Blue family wagon");
  PutText(b, 41, "Volvo");
  PutText(b, 62, "240");
  PutLE(b, 84, static_cast<std::uint32_t>(1988), 4);
  PutDouble(b, 88, 3500.0);
  PutDouble(b, 96, 85000.0);
  PutDouble(b, 104, 123.25);
  PutLE(b, 112, 3, 4);
  PutLE(b, 116, 2, 4);
  PutLE(b, 120, 3, 4);
  PutLE(b, 124, 1, 4);
  PutLE(b, 128, static_cast<std::uint32_t>(-1), 4);
  // Reliability ends at 131 and four filler bytes follow. The accessories then repeat every 32
  // bytes, with the value 24 bytes after the name: 136 and 160, 168 and 192, 200 and 224.
  PutText(b, 136, "Roof rack");
  PutDouble(b, 160, 150.0);
  PutText(b, 168, "");
  PutDouble(b, 192, 25.5);
  PutText(b, 200, "Caf\xe9 seats \x80");
  PutDouble(b, 224, -50.0);
  return b;
}

// Must stay equal, field by field, to what FixtureBytes spells out; a change to one needs the same
// change to the other.
TVehicleRecord FixtureRecord() {
  TVehicleRecord r;
  r.Description = "Blue family wagon";
  r.Make = "Volvo";
  r.Model = "240";
  r.Year = 1988;
  r.Price = 3500;
  r.Mileage = 85000;
  r.Rating = 123.25;
  r.Tires = 3;
  r.Body = 2;
  r.Engine = 3;
  r.Drivetrain = 1;
  r.Reliability = -1;
  r.Accessories[0] = {"Roof rack", 150};
  r.Accessories[1] = {"", 25.5};
  r.Accessories[2] = {"Caf\xe9 seats \x80", -50};
  return r;
}

TVehicleRecord Read(const TBytes& b, std::size_t at = 0) {
  // The span has a fixed length and checks nothing here, so b must hold RecordSize bytes from at
  // onward.
  return ReadRecord(std::span<const std::uint8_t, RecordSize>(b.data() + at, RecordSize));
}

}  // namespace

TEST(RecordLayout, WritesEveryFieldAtItsOffset) {
  // Prefilled with a nonzero byte, so that a filler or text tail WriteRecord failed to clear would
  // show up as AA.
  TBytes out(RecordSize, 0xAA);
  WriteRecord(FixtureRecord(), std::span<std::uint8_t, RecordSize>(out.data(), RecordSize));
  EXPECT_EQ(out, FixtureBytes());
}

TEST(RecordLayout, ReadsEveryField) { EXPECT_EQ(Read(FixtureBytes()), FixtureRecord()); }

TEST(RecordLayout, IgnoresFillersAndBytesPastTheLength) {
  TBytes b = FixtureBytes();
  b[83] = 0x55;            // filler after the model
  b[132] = b[135] = 0x77;  // filler after the reliability
  // 41 holds the length, 42 to 46 hold "Volvo", and 47 is the first byte after it.
  b[41 + 1 + 5] = 'X';     // a byte past the make's length
  EXPECT_EQ(Read(b), FixtureRecord());
}

TEST(RecordLayout, LengthAboveCapacityCountsAsCapacity) {
  TBytes b = FixtureBytes();
  // The text fills 1 to 40 and the make's length byte is at 41, so believing 200 would run on into
  // the following fields.
  b[0] = 200;
  std::memset(&b[1], 'd', 40);
  EXPECT_EQ(Read(b).Description, std::string(40, 'd'));
  // Just one above the capacity of 20, the smallest length that has to be cut.
  b[41] = 21;
  std::memset(&b[42], 'm', 20);
  EXPECT_EQ(Read(b).Make, std::string(20, 'm'));
}

TEST(RecordLayout, LongTextsAreCutToCapacity) {
  EXPECT_EQ(ShortText(std::string(41, 'x'), DescriptionCapacity), std::string(40, 'x'));
  EXPECT_EQ(ShortText("short", MakeCapacity), "short");
  TVehicleRecord r;
  r.Model = std::string(25, 'y');
  TBytes out(RecordSize);
  WriteRecord(r, std::span<std::uint8_t, RecordSize>(out.data(), RecordSize));
  // The 20 characters kept take 63 to 82; a 21st would land on the filler at 83.
  EXPECT_EQ(out[62], 20);
  EXPECT_EQ(out[83], 0);  // the filler after it stays clear
}

TEST(RecordWords, ConditionAndReliability) {
  const char* condition[] = {"Poor", "Fair", "Average", "Good", "New"};
  const char* reliability[] = {"Poor", "Fair", "Average", "Good", "Excellent"};
  for (int code = 0; code <= 4; ++code) {
    EXPECT_EQ(ConditionWord(code), condition[code]);
    EXPECT_EQ(ReliabilityWord(code), reliability[code]);
  }
  EXPECT_EQ(ConditionWord(5), "");
  EXPECT_EQ(ReliabilityWord(-1), "");
}

TEST(RecordAccessories, TotalAndNames) {
  TVehicleRecord r;
  EXPECT_EQ(AccessoriesTotal(r), 0);
  EXPECT_FALSE(HasNamedAccessory(r));
  r.Accessories[1].Value = 300;  // a value without a name still counts
  EXPECT_EQ(AccessoriesTotal(r), 300);
  EXPECT_FALSE(HasNamedAccessory(r));
  r.Accessories[2].Name = " ";  // a name of blanks is a name
  EXPECT_TRUE(HasNamedAccessory(r));
}

TEST(ProjectFile, RoundTripsByteForByte) {
  TBytes file = FixtureBytes();
  TBytes second = FixtureBytes();
  // The low byte of the year goes from C4 to C5, so 1988 becomes 1989 and a swap of the two
  // records would be noticed.
  second[84] = 0xC5;  // another model year
  file.insert(file.end(), second.begin(), second.end());
  TProject p;
  // A fixed date keeps the result independent of the day the test runs.
  p.Today = [] { return TDate{2026, 1, 1}; };
  const std::vector<TVehicleRecord> records = DecodeProject(file);
  ASSERT_EQ(records.size(), 2u);
  for (const TVehicleRecord& r : records) p.AppendVehicle(r);
  EXPECT_EQ(EncodeProject(p), file);
}

TEST(ProjectFile, SizesAndTrailingBytes) {
  EXPECT_TRUE(DecodeProject(TBytes{}).empty());
  TBytes b = FixtureBytes();
  b.insert(b.end(), b.begin(), b.end());
  b.push_back(0x42);  // 465 bytes: two vehicles, the last byte ignored
  EXPECT_EQ(DecodeProject(b).size(), 2u);
  TProject empty;
  EXPECT_TRUE(EncodeProject(empty).empty());
}

TEST(ProjectFile, DamagedFilesAreRefusedWithAReason) {
  TBytes big;
  for (int i = 0; i < 101; ++i) {
    const TBytes one = FixtureBytes();
    big.insert(big.end(), one.begin(), one.end());
  }
  try {
    DecodeProject(big);
    FAIL() << "a file of 101 vehicles was accepted";
  } catch (const EProjectFileError& e) {
    EXPECT_STREQ(e.what(), "holds 101 vehicles; a project holds at most 100.");
  }
  // Cut to exactly 100 records, the largest count accepted.
  big.resize(RecordSize * 100);
  EXPECT_EQ(DecodeProject(big).size(), 100u);

  struct Case {
    std::size_t Offset;
    const char* Message;
  };
  const Case cases[] = {
      {88, "has a damaged vehicle #1 (\"Blue family wagon\"): its price is not a number."},
      {96, "has a damaged vehicle #1 (\"Blue family wagon\"): its mileage is not a number."},
      {224, "has a damaged vehicle #1 (\"Blue family wagon\"): its accessory value is not a number."}};
  for (const Case& c : cases) {
    TBytes b = FixtureBytes();
    PutDouble(b, c.Offset, std::nan(""));
    try {
      DecodeProject(b);
      // Unlike FAIL, this does not leave the test, so the remaining cases still run.
      ADD_FAILURE() << "accepted a damaged value at " << c.Offset;
    } catch (const EProjectFileError& e) {
      EXPECT_STREQ(e.what(), c.Message);
    }
  }
  TBytes stale = FixtureBytes();
  PutDouble(stale, 104, std::nan(""));  // the stored rating is never trusted
  EXPECT_NO_THROW(DecodeProject(stale));
}

TEST(ProjectFile, VehiclesThatCannotBeRatedAreRefused) {
  const double inf = std::numeric_limits<double>::infinity();
  const std::string money = "$-1,000,000,000 and $1,000,000,000.";
  struct Case {
    std::size_t Offset;
    double Value;
    const char* Description;
    std::string Message;
  };
  // Infinities get their own message instead of the range one. An empty or all-blank description
  // is left out of the message, along with its quotes and parentheses.
  const Case cases[] = {
      {88, inf, "Blue family wagon",
       "has a damaged vehicle #1 (\"Blue family wagon\"): its price is not a finite number."},
      {224, -inf, "", "has a damaged vehicle #1: its accessory value is not a finite number."},
      {88, 1e9 + 1, "   ", "has a damaged vehicle #1: its price is not between " + money},
      {160, 1e308, "Caf\xe9", "has a damaged vehicle #1 (\"Caf\xe9\"): its accessory value is not between " + money},
      {192, -2e9, "x", "has a damaged vehicle #1 (\"x\"): its accessory value is not between " + money},
      {96, 1.5e8, "x", "has a damaged vehicle #1 (\"x\"): its mileage is not between -100,000,000 and 100,000,000."},
      {96, -1e8 - 1, "x", "has a damaged vehicle #1 (\"x\"): its mileage is not between -100,000,000 and 100,000,000."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Message);
    TBytes b = FixtureBytes();
    // Only the length and the new characters change: "x" leaves "lue family wagon" behind it,
    // which must not reach the message.
    PutText(b, 0, c.Description);
    PutDouble(b, c.Offset, c.Value);
    // A good record comes first, so the damaged one is the second vehicle.
    TBytes file = FixtureBytes();
    file.insert(file.end(), b.begin(), b.end());
    try {
      DecodeProject(b);
      ADD_FAILURE() << "accepted";
    } catch (const EProjectFileError& e) {
      EXPECT_EQ(e.what(), c.Message);
    }
    // The vehicle is named by its place in the file.
    try {
      DecodeProject(file);
      ADD_FAILURE() << "accepted as the second vehicle";
    } catch (const EProjectFileError& e) {
      std::string second = c.Message;
      // Every message has "#1" ahead of the description, so the first match is the vehicle's
      // number.
      second.replace(second.find("#1"), 2, "#2");
      EXPECT_EQ(e.what(), second);
    }
  }

  // Values the earlier version could write rate sensibly and load: negative
  // amounts and mileages, and every value right at its limit.
  const std::pair<std::size_t, double> accepted[] = {{88, -4000}, {88, 1e9},  {88, -1e9},  {96, -20000}, {96, 1e8},
                                                     {96, -1e8},  {160, 1e9}, {192, -1e9}, {224, -1e9}};
  // The limits are inclusive: a price of 1e9 loads here, while 1e9 + 1 is refused above.
  for (const auto& [offset, value] : accepted) {
    TBytes b = FixtureBytes();
    PutDouble(b, offset, value);
    EXPECT_NO_THROW(DecodeProject(b)) << offset << " " << value;
  }
}

// Bytes as a CSV file imported into a project that already holds vehicles:
// everything is added or nothing (a refused file leaves the project as it
// was, an accepted one adds exactly its rows after the old vehicles), every
// rating is a finite number, a refusal says why in readable text, an export
// of the result imports back to the same records, and the project's details
// file gives back the same details.
//
// The same bytes as the texts of vehicles, as a project file may hold them
// (control characters, formulas, apostrophes): their export holds no
// control character but its line ends, and imports back to the same texts.

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "core/CsvFile.h"
#include "core/Rating.h"
#include "core/Sidecar.h"
#include "core/ValueLimits.h"
#include "core/Win1252.h"

namespace {

const TDate Today{2026, 12, 16};

// A project of `count` vehicles, each one an import would take back.
TProject Holding(int count) {
  TProject p;
  p.Today = [] { return Today; };
  for (int i = 0; i < count; ++i) {
    TVehicleRecord r = NewVehicle();
    r.Description = "Kept \xe9 " + std::to_string(i);
    r.Price = 1000.5 * i;
    r.Tires = i % 5;
    r.Accessories[1] = {"Rack, \"big\"", -2.25 * i};
    p.AppendVehicle(r);
  }
  p.RecalcRatings();
  return p;
}

std::vector<TVehicleRecord> Unrated(const TProject& p, int from = 0) {
  std::vector<TVehicleRecord> out(p.Vehicles.begin() + from, p.Vehicles.begin() + p.VehicleCount);
  for (TVehicleRecord& r : out) r.Rating = 0;
  return out;
}

bool WellFormedUtf8(const std::string& s) { return CodePointsToUtf8(Utf8ToCodePoints(s)) == s; }

// Vehicles whose texts are cut from the bytes: each text takes the next
// byte as its length (up to its capacity) and that many bytes after it.
TProject WithTexts(std::string_view bytes) {
  TProject p;
  p.Today = [] { return Today; };
  std::size_t at = 0;
  auto take = [&](std::string& text, std::size_t capacity) {
    if (at >= bytes.size()) return;
    const std::size_t wanted = static_cast<unsigned char>(bytes[at]) % (capacity + 1);
    ++at;
    const std::size_t length = std::min(wanted, bytes.size() - at);
    text = std::string(bytes.substr(at, length));
    at += length;
  };
  while (at < bytes.size() && p.VehicleCount < MaxVehicles) {
    TVehicleRecord r = NewVehicle();
    take(r.Description, DescriptionCapacity);
    take(r.Make, MakeCapacity);
    take(r.Model, ModelCapacity);
    for (TAccessory& a : r.Accessories) take(a.Name, AccessoryNameCapacity);
    p.AppendVehicle(r);
  }
  p.RecalcRatings();
  return p;
}

// Only "\r\n" line ends: no other control character, no lone CR or LF.
bool OnlyLineEndsAreControls(const std::string& csv) {
  for (std::size_t i = 0; i < csv.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(csv[i]);
    if (c == '\r' && i + 1 < csv.size() && csv[i + 1] == '\n') {
      ++i;
      continue;
    }
    if (c < 0x20 || c == 0x7F) return false;
  }
  return true;
}

void CheckTextsRoundTrip(std::string_view bytes) {
  const TProject project = WithTexts(bytes);
  // An export of no vehicles is only the line of names, which an import refuses as empty.
  if (project.VehicleCount == 0) return;
  const std::string csv = EncodeCsv(project);
  FUZZ_CHECK(OnlyLineEndsAreControls(csv));
  FUZZ_CHECK(VehiclesAnImportRefuses(project).empty());
  FUZZ_CHECK(DecodeCsv(csv, MaxVehicles) == Unrated(project));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  CheckTextsRoundTrip(bytes);
  // Room for many vehicles, or for one: both ends of the limit are tried.
  TProject project = Holding(size % 2 == 0 ? 3 : 99);
  const std::vector<TVehicleRecord> before = Unrated(project);
  std::vector<TVehicleRecord> rows;
  bool added = false;
  try {
    rows = DecodeCsv(bytes, MaxVehicles - project.VehicleCount);
    added = project.AppendVehicles(rows);
    FUZZ_CHECK(added);
    project.RecalcRatings();
  } catch (const ECsvFileError& e) {
    FUZZ_CHECK(e.Count() >= e.Problems().size() && !e.Problems().empty());
    FUZZ_CHECK(e.Problems().size() <= ListedCsvProblems);
    FUZZ_CHECK(std::string_view(e.what()).starts_with("cannot be imported, so nothing was added:\n"));
    FUZZ_CHECK(WellFormedUtf8(e.what()));
  }
  const int old = static_cast<int>(before.size());
  FUZZ_CHECK(project.VehicleCount == old + static_cast<int>(rows.size()));
  FUZZ_CHECK(std::equal(before.begin(), before.end(), Unrated(project).begin()));
  if (!added) return 0;
  FUZZ_CHECK(Unrated(project, old) == rows);
  for (const TVehicleRecord& r : rows) {
    FUZZ_CHECK(!FindUnratableValue(r));
    FUZZ_CHECK(r.Year >= MinYear && r.Year <= MaxYear);
    FUZZ_CHECK(r.Description.size() <= DescriptionCapacity && r.Make.size() <= MakeCapacity);
  }
  for (int i = 0; i < project.VehicleCount; ++i) {
    const double rating = project.Vehicles[static_cast<std::size_t>(i)].Rating;
    FUZZ_CHECK(std::isfinite(rating) && std::fabs(rating) <= RatingBound());
  }
  FUZZ_CHECK(DecodeCsv(EncodeCsv(project), MaxVehicles) == Unrated(project));
  // What an import takes, the details file keeps: saved and opened again,
  // every car has its details back.
  TProject reopened = project;
  for (TVehicleRecord& r : reopened.Vehicles) r.Details = {};
  FUZZ_CHECK(ApplySidecar(reopened, DecodeSidecar(EncodeSidecar(project))) == 0);
  FUZZ_CHECK(reopened.Table() == project.Table());
  return 0;
}

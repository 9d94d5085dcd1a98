// Bytes as a project file: reading, rating, every text and colour the
// program shows for it, the clipboard text (one line a vehicle, whatever its
// texts hold), the printed report, saving and
// reading back, sorting and deleting. None of it may crash, and each keeps
// the promises it makes to the user.

#include <QApplication>
#include <QImage>
#include <QString>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "core/Formatting.h"
#include "core/GridText.h"
#include "core/ProjectFile.h"
#include "core/Rating.h"
#include "core/ValueLimits.h"
#include "output/CarClipboard.h"
#include "output/PrintedReport.h"
#include "platform/ProjectFiles.h"

namespace {

const TDate Today{2026, 12, 16};
std::string Folder;

// No infinite or undefined number shows through as the word "INF" or "NAN".
bool Readable(const std::string& text) {
  auto letter = [&](std::size_t at) { return at < text.size() && std::isalpha(static_cast<unsigned char>(text[at])); };
  for (const char* word : {"INF", "NAN"})
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
      if ((at == 0 || !letter(at - 1)) && !letter(at + 3)) return false;
  return true;
}

// Decodes the records without refusing any, to tell whether a refusal was right.
bool ShouldLoad(std::span<const std::uint8_t> bytes) {
  if (bytes.size() / RecordSize > static_cast<std::size_t>(MaxVehicles)) return false;
  for (std::size_t i = 0; i + RecordSize <= bytes.size(); i += RecordSize)
    if (FindUnratableValue(ReadRecord(std::span<const std::uint8_t, RecordSize>(bytes.data() + i, RecordSize))))
      return false;
  return true;
}

void CheckRatings(const TProject& project) {
  const double bound = RatingBound();
  for (int i = 0; i < project.VehicleCount; ++i) {
    const double r = project.Vehicles[i].Rating;
    FUZZ_CHECK(std::isfinite(r) && std::fabs(r) <= bound);
    FUZZ_CHECK(r >= project.BestRating && r <= project.WorstRating);
  }
  for (double v : {project.BestRating, project.WorstRating, project.BestBandLimit, project.WorstBandLimit})
    FUZZ_CHECK(std::isfinite(v));
  FUZZ_CHECK(project.BestRating <= project.WorstRating);
  FUZZ_CHECK(project.BestBandLimit <= project.WorstBandLimit + 1e-6 * std::fabs(project.WorstBandLimit));
  FUZZ_CHECK(Readable(MoneyText(project.BestRating, 2)) && Readable(MoneyText(project.WorstRating, 2)));
}

void CheckGrid(const TProject& project) {
  for (int row = 0; row < EvalGridRowCount; ++row)
    for (int col = 0; col < EvalGridColCount; ++col) {
      const std::string text = EvalGridCellText(project, col, row);
      const auto band = EvalGridCellBand(project, col, row);
      const bool used = row >= 1 && col >= 1 && row <= project.VehicleCount;
      FUZZ_CHECK(band.has_value() == used);
      if (band) (void)BandColor(*band);
      if (used && col == 5) FUZZ_CHECK(Readable(text));
      if (row > project.VehicleCount && col > 0) FUZZ_CHECK(text.empty());
    }
}

// The project with every text a plain word: a description may well say
// "NAN", but no number may.
TProject NumbersOnly(const TProject& project) {
  TProject numbers = project;
  for (int i = 0; i < numbers.VehicleCount; ++i) {
    TVehicleRecord& r = numbers.Vehicles[i];
    r.Description = r.Make = r.Model = "x";
    for (TAccessory& a : r.Accessories)
      if (!a.Name.empty()) a.Name = "x";
  }
  return numbers;
}

void CheckOutputs(const TProject& project) {
  const std::string text = BuildEvaluationText(project, Today);
  FUZZ_CHECK(Readable(BuildEvaluationText(NumbersOnly(project), Today)));
  // Whatever the texts hold, no row breaks and no column shifts: four
  // heading lines, then one line of fourteen cells per vehicle.
  std::size_t lines = 0;
  std::size_t start = 0;
  for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", start)) {
    const std::string_view line = std::string_view(text).substr(start, at - start);
    FUZZ_CHECK(line.find_first_of("\r\n") == std::string_view::npos);
    if (++lines > 4) FUZZ_CHECK(std::count(line.begin(), line.end(), '\t') == 13);
    start = at + 2;
  }
  FUZZ_CHECK(start == text.size());
  FUZZ_CHECK(lines == 4 + static_cast<std::size_t>(project.VehicleCount));
  // One page for every run: a new one each time would cost more than the report.
  static QImage page(850, 1100, QImage::Format_RGB32);
  RenderReport(&page, project, Today);
}

void CheckSaveAndReload(const TProject& project) {
  std::vector<TVehicleRecord> rated(project.Vehicles.begin(), project.Vehicles.begin() + project.VehicleCount);
  FUZZ_CHECK(DecodeProject(EncodeProject(project)) == rated);
  const std::string path = Folder + "/project.car";
  WriteProjectFile(path, project);
  FUZZ_CHECK(ReadProjectFile(path) == rated);
}

void CheckSortAndDelete(const TProject& project, std::uint8_t pick) {
  TProject sorted = project;
  sorted.SortByRating(0, sorted.VehicleCount - 1);
  const auto begin = sorted.Vehicles.begin(), end = begin + sorted.VehicleCount;
  FUZZ_CHECK(std::is_sorted(begin, end, [](const auto& a, const auto& b) { return a.Rating < b.Rating; }));
  FUZZ_CHECK(std::is_permutation(begin, end, project.Vehicles.begin()));
  if (sorted.VehicleCount == 0) return;
  const int index = pick % sorted.VehicleCount;
  const TVehicleRecord following = index + 1 < sorted.VehicleCount ? sorted.Vehicles[index + 1] : TVehicleRecord{};
  const int count = sorted.VehicleCount;
  sorted.DeleteVehicle(index);
  FUZZ_CHECK(sorted.VehicleCount == count - 1);
  sorted.RecalcRatings();
  if (index < sorted.VehicleCount) FUZZ_CHECK(sorted.Vehicles[index].Description == following.Description);
  CheckRatings(sorted);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static QApplication app(*argc, *argv);
  // Memory-backed where the system has it: every input is saved and read back.
  std::string folder = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
  folder += "/velmora-fuzz.XXXXXX";
  FUZZ_CHECK(mkdtemp(folder.data()) != nullptr);
  Folder = folder;
  std::atexit([] { std::filesystem::remove_all(Folder); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  std::vector<TVehicleRecord> records;
  try {
    records = DecodeProject(bytes);
  } catch (const EProjectFileError&) {
    FUZZ_CHECK(!ShouldLoad(bytes));
    return 0;
  }
  FUZZ_CHECK(ShouldLoad(bytes) && records.size() == size / RecordSize);
  TProject project;
  project.Today = [] { return Today; };
  ReplaceVehicles(project, records);
  FUZZ_CHECK(project.VehicleCount == static_cast<int>(records.size()));
  project.RecalcRatings();
  CheckRatings(project);
  CheckGrid(project);
  CheckOutputs(project);
  CheckSaveAndReload(project);
  CheckSortAndDelete(project, size > 0 ? data[0] : 0);
  return 0;
}

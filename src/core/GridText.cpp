/*
 * Works out the text and the colour band of the evaluation grid's cells from a project.
 * EvalGridCellText sends row 0 to the headers, answers column 0 with the row number and passes the
 * other cells of used rows to VehicleCellText. EvalGridWidestTexts builds its samples with the
 * same helpers as the cells, so a change in a cell's format carries over to the widths measured
 * from them. The column numbers in the switches and the order of Headers describe one layout and
 * must change together.
 */
#include "core/GridText.h"

#include <cstdint>

#include "core/Formatting.h"
#include "core/Texts.h"
#include "core/Units.h"
#include "core/ValueLimits.h"

namespace {

// clang-format off
const char* const Headers[EvalGridColCount] = {
    "#",
    CORE_TEXT_NOOP("GridText", "Description"), CORE_TEXT_NOOP("GridText", "Make"), CORE_TEXT_NOOP("GridText", "Model"), CORE_TEXT_NOOP("GridText", "Year"), CORE_TEXT_NOOP("GridText", "Rating (cost/unit)"), CORE_TEXT_NOOP("GridText", "Price"), CORE_TEXT_NOOP("GridText", "Mileage"), CORE_TEXT_NOOP("GridText", "Tires"), CORE_TEXT_NOOP("GridText", "Body"), CORE_TEXT_NOOP("GridText", "Engine"), CORE_TEXT_NOOP("GridText", "Drivetrn."), CORE_TEXT_NOOP("GridText", "Reliabilty"), CORE_TEXT_NOOP("GridText", "Access.")};
// clang-format on

// Money with whole dollars, right-justified in seven characters.
std::string WholeDollars(double amount) { return PadLeft(MoneyText(amount, 0), 7); }

// A mileage in whole units of the current distance unit, right-justified.
std::string MileageText(double miles) {
  // Replaces the program-wide aligned format and leaves it so. Without decimals there is no
  // separator to align, so the number ends at the sixth character: 12345 gets one blank in front.
  SetAlignedFormat(6, 0);
  return FloatToAlignedStr(DistanceIn(miles, CurrentDistanceUnit()));
}

}  // namespace

std::string EvalGridHeader(int col) {
  if (col == 0) return Headers[0];
  // The mileage header names its unit, so it comes from a pair of texts; the second one is not in
  // Headers.
  if (col == 7) return ForDistanceUnit(CoreAnsi("GridText", Headers[col]), CoreAnsi("GridText", "Mileage (km)"));
  return col > 0 && col < EvalGridColCount ? CoreAnsi("GridText", Headers[col]) : std::string();
}

// Expects a data column. Column 0 and columns past the last give an empty text, as the row number
// is not known here.
std::string VehicleCellText(const TVehicleRecord& vehicle, int col) {
  switch (col) {
    case 1: return vehicle.Description;
    case 2: return vehicle.Make;
    case 3: return vehicle.Model;
    case 4: return std::to_string(vehicle.Year);
    case 5: return PadLeft(MoneyText(vehicle.Rating, 2), 20);
    case 6: return WholeDollars(vehicle.Price);
    case 7: return MileageText(vehicle.Mileage);
    // Wide arithmetic: a damaged file may hold any code.
    case 8: return std::to_string(std::int64_t{vehicle.Tires} * 25) + "%";
    case 9: return ShownConditionWord(vehicle.Body);
    case 10: return ShownConditionWord(vehicle.Engine);
    case 11: return ShownConditionWord(vehicle.Drivetrain);
    case 12: return ShownReliabilityWord(vehicle.Reliability);
    case 13: return WholeDollars(AccessoriesTotal(vehicle));
    default: return {};
  }
}

std::string EvalGridCellText(const TProject& project, int col, int row) {
  if (row < 0 || col < 0) return {};
  // Tested before column 0, so the corner cell shows "#" and not the number 0.
  if (row == 0) return EvalGridHeader(col);
  // Comes before the test for used rows, so empty rows are numbered too.
  if (col == 0) return std::to_string(row);
  // The second limit keeps the index within MaxVehicles even if the project's count is larger.
  // Grid row 1 is Vehicles[0], as row 0 holds the headers.
  if (row > project.VehicleCount || row > MaxVehicles) return {};
  return VehicleCellText(project.Vehicles[row - 1], col);
}

int EvalGridTextLeft(int col) {
  // The rating and the condition columns start at the very edge.
  return col == 5 || (col >= 8 && col <= 12) ? 0 : 2;
}

std::vector<std::string> EvalGridWidestTexts(int col) {
  // The header goes in first because it may be wider than any value below it.
  std::vector<std::string> texts{EvalGridHeader(col)};
  // Adds the word for each condition code in the valid range, as the widest one depends on the
  // language.
  auto codes = [&texts](std::string (*word)(std::int32_t)) {
    for (int code = MinConditionCode; code <= MaxConditionCode; ++code) texts.push_back(word(code));
  };
  switch (col) {
    case 0: texts.push_back(std::to_string(MaxVehicles)); break;
    case 1:
    case 2:
    // Drops the header as well: an empty list tells the caller that the values set no width.
    case 3: return {};
    case 4:
      for (int year : {MinYear, MaxYear}) texts.push_back(std::to_string(year));
      break;
    case 5:
      for (double rating : {-RatingBound(), RatingBound()}) texts.push_back(PadLeft(MoneyText(rating, 2), 20));
      break;
    // The negative extreme is enough, since the minus sign makes it longer than the same amount
    // without one.
    case 6: texts.push_back(WholeDollars(-MaxAmount)); break;
    case 7: texts.push_back(MileageText(-MaxMileage)); break;
    case 8: texts.push_back(std::to_string(MaxConditionCode * 25) + "%"); break;
    case 9:
    case 10:
    case 11: codes(ShownConditionWord); break;
    case 12: codes(ShownReliabilityWord); break;
    // Three accessories at the largest amount each.
    case 13: texts.push_back(WholeDollars(-3 * MaxAmount)); break;
    default: return {};
  }
  return texts;
}

std::optional<TRatingBand> EvalGridCellBand(const TProject& project, int col, int row) {
  if (row < 1 || col < 1 || row > project.VehicleCount || row > MaxVehicles) return std::nullopt;
  // The band comes from the vehicle's rating and not from the column, so the data cells of a row
  // share one colour.
  return BandOf(project.Vehicles[row - 1].Rating, project.BestBandLimit, project.WorstBandLimit);
}

std::string BandName(TRatingBand band) {
  switch (band) {
    case TRatingBand::Best: return "Best";
    case TRatingBand::Average: return "Average";
    case TRatingBand::Worst: return "Worst";
  }
  // Reached only by a value outside the enumeration.
  return {};
}

// For display only; a file needs BandName, whose words do not change with the language.
std::string ShownBandName(TRatingBand band) {
  switch (band) {
    case TRatingBand::Best: return CoreText("GridText", "Best");
    case TRatingBand::Average: return CoreText("GridText", "Average");
    case TRatingBand::Worst: return CoreText("GridText", "Worst");
  }
  return {};
}

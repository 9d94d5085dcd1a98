#include "core/CsvFile.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "core/Formatting.h"
#include "core/GridText.h"
#include "core/MoneyFormat.h"
#include "core/Ownership.h"
#include "core/OwnershipText.h"
#include "core/Texts.h"
#include "core/Units.h"
#include "core/ValueLimits.h"
#include "core/Win1252.h"

namespace {

// --- Columns -------------------------------------------------------------------

// clang-format off
enum class TCol {
  Number, Description, Make, Model, Year, Price, Mileage,
  Tires, TiresWord, Body, BodyWord, Engine, EngineWord, Drivetrain, DrivetrainWord, Reliability, ReliabilityWord,
  Accessory1, Accessory1Value, Accessory2, Accessory2Value, Accessory3, Accessory3Value,
  Rating, Band,
  Listing, Vin, Notes, FuelUseMpg, FuelUseLitres, Insurance, Fees, Upkeep, CostOverYears, CostPerYear
};
// clang-format on
constexpr std::size_t ColumnCount = static_cast<std::size_t>(TCol::CostPerYear) + 1;

// clang-format off
const std::vector<std::string> ColumnNames = {
    "#", "Description", "Make", "Model", "Year", "Price", "Mileage",
    "Tires", "Tires (word)", "Body", "Body (word)", "Engine", "Engine (word)",
    "Drivetrain", "Drivetrain (word)", "Reliability", "Reliability (word)",
    "Accessory 1", "Accessory 1 value", "Accessory 2", "Accessory 2 value", "Accessory 3", "Accessory 3 value",
    "Rating", "Band",
    // After the columns of earlier versions, so that their readers keep
    // finding theirs. Only the fuel use of the distance unit is written;
    // the years' number stands for N in "Cost over N years".
    "Listing", "VIN", "Notes", "Fuel use (mpg)", "Fuel use (L/100 km)",
    "Insurance per year", "Fees per year", "Upkeep per year", "Cost over N years", "Cost per year"};
// clang-format on

std::string ColumnName(TCol col) { return ColumnNames[static_cast<std::size_t>(col)]; }

struct TConditionColumns {
  TCol Code;
  TCol Word;
  std::int32_t TVehicleRecord::*Field;
  std::string (*WordOf)(std::int32_t);
};

const TConditionColumns Conditions[] = {
    {TCol::Tires, TCol::TiresWord, &TVehicleRecord::Tires, ConditionWord},
    {TCol::Body, TCol::BodyWord, &TVehicleRecord::Body, ConditionWord},
    {TCol::Engine, TCol::EngineWord, &TVehicleRecord::Engine, ConditionWord},
    {TCol::Drivetrain, TCol::DrivetrainWord, &TVehicleRecord::Drivetrain, ConditionWord},
    {TCol::Reliability, TCol::ReliabilityWord, &TVehicleRecord::Reliability, ReliabilityWord},
};

struct TAccessoryColumns {
  TCol Name;
  TCol Value;
};
const TAccessoryColumns AccessoryColumns[AccessoryCount] = {{TCol::Accessory1, TCol::Accessory1Value},
                                                            {TCol::Accessory2, TCol::Accessory2Value},
                                                            {TCol::Accessory3, TCol::Accessory3Value}};

// What an import does not read: the number is the row's, the rating,
// band and costs are worked out anew.
bool IsImported(TCol col) {
  return col != TCol::Number && col != TCol::Rating && col != TCol::Band && col != TCol::CostOverYears &&
         col != TCol::CostPerYear;
}

// The columns an export writes: the fuel use in the unit's own terms.
bool IsExported(TCol col, TDistanceUnit unit) {
  return col != (unit == TDistanceUnit::Kilometres ? TCol::FuelUseMpg : TCol::FuelUseLitres);
}

std::string ExportedName(TCol col, int years) {
  if (col != TCol::CostOverYears) return ColumnName(col);
  return years == 1 ? "Cost over 1 year" : "Cost over " + std::to_string(years) + " years";
}

// --- Writing ---------------------------------------------------------------------

const std::string ByteOrderMark = "\xEF\xBB\xBF";
const std::string LineEnd = "\r\n";

// Quoted where a spreadsheet would otherwise split, join or trim it, or
// where `always` asks for it.
std::string Quoted(const std::string& utf8, bool always = false) {
  auto blank = [](char c) { return c == ' ' || c == '\t'; };
  const bool plain = !always && utf8.find_first_of(",\"\r\n") == std::string::npos &&
                     (utf8.empty() || (!blank(utf8.front()) && !blank(utf8.back())));
  if (plain) return utf8;
  std::string out = "\"";
  for (char c : utf8) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

// A spreadsheet takes a cell that begins with one of these as a formula,
// which could fetch or run anything.
bool IsFormulaStart(char c) { return c == '=' || c == '+' || c == '-' || c == '@' || c == '\t' || c == '\r'; }

// Whether a text, after the apostrophes it may begin with, begins as a
// formula. As OWASP advises against CSV injection, such a text is written
// after one apostrophe more (and in quotes), so a spreadsheet shows it as
// text; an import takes that apostrophe away again, so a text that itself
// begins with apostrophes comes back as it was.
bool NeedsApostrophe(std::string_view text) {
  const std::size_t first = text.find_first_not_of('\'');
  return first != std::string_view::npos && IsFormulaStart(text[first]);
}

// A record text as a cell: its control characters shown by their pictures,
// so that none breaks a row; a formula made harmless.
std::string TextCell(const std::string& ansi) {
  const std::string text = Win1252ToUtf8ShowingControls(ansi);
  return NeedsApostrophe(text) ? Quoted("'" + text, true) : Quoted(text);
}

// A car's own text (UTF-8) as a cell, as TextCell makes a record's; the
// notes keep their line breaks.
std::string DetailsTextCell(const std::string& utf8, bool lineBreaks) {
  std::u32string points = Utf8ToCodePoints(utf8);
  for (char32_t& c : points)
    if (!(lineBreaks && c == '\n')) c = ControlPicture(c);
  const std::string text = CodePointsToUtf8(points);
  return NeedsApostrophe(text) ? Quoted("'" + text, true) : Quoted(text);
}

// The shortest text that reads back as the same double.
std::string NumberCell(double value) {
  std::array<char, 1100> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
  return std::string(buffer.data(), result.ptr);
}

std::optional<double> ReadNumber(std::string_view cell);

// A distance kept in miles, in `unit`: the shortest text with which an
// import gives back the same miles (80000 km rather than the 80000.00000000001
// the multiplication makes of it).
std::string DistanceCell(double miles, TDistanceUnit unit) {
  if (unit == TDistanceUnit::Miles) return NumberCell(miles);
  const double distance = DistanceIn(miles, unit);
  for (int decimals = 0; decimals <= 17; ++decimals) {
    std::array<char, 1100> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), distance, std::chars_format::fixed, decimals);
    std::string text(buffer.data(), result.ptr);
    if (const auto back = ReadNumber(text); back && MilesFrom(*back, unit) == miles) return text;
  }
  return NumberCell(distance);
}

void AppendRow(std::string& out, const std::vector<std::string>& cells) {
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) out += ',';
    out += cells[i];
  }
  out += LineEnd;
}

std::string OptionalNumberCell(const std::optional<double>& value) {
  return value ? NumberCell(*value) : std::string();
}

std::vector<std::string> VehicleCells(const TProject& project, int index) {
  const TDistanceUnit unit = CurrentDistanceUnit();
  const TVehicleRecord& r = project.Vehicles[static_cast<std::size_t>(index)];
  std::vector<std::string> cells = {std::to_string(index + 1),
                                    TextCell(r.Description),
                                    TextCell(r.Make),
                                    TextCell(r.Model),
                                    std::to_string(r.Year),
                                    NumberCell(r.Price),
                                    DistanceCell(r.Mileage, unit)};
  for (const TConditionColumns& c : Conditions) {
    cells.push_back(std::to_string(r.*c.Field));
    cells.push_back(c.WordOf(r.*c.Field));
  }
  for (const TAccessory& a : r.Accessories) {
    cells.push_back(TextCell(a.Name));
    cells.push_back(NumberCell(a.Value));
  }
  cells.push_back(FixedText(r.Rating, 2, '.'));
  cells.push_back(BandName(BandOf(r.Rating, project.BestBandLimit, project.WorstBandLimit)));
  const TVehicleDetails& d = r.Details;
  cells.push_back(DetailsTextCell(d.Listing, false));
  cells.push_back(DetailsTextCell(d.Vin, false));
  cells.push_back(DetailsTextCell(d.Notes, true));
  cells.push_back(d.MilesPerGallon ? NumberCell(FuelUseIn(*d.MilesPerGallon, unit)) : std::string());
  cells.push_back(OptionalNumberCell(d.InsurancePerYear));
  cells.push_back(OptionalNumberCell(d.FeesPerYear));
  cells.push_back(OptionalNumberCell(d.UpkeepPerYear));
  const TOwnershipCost cost = OwnershipCost(r, project.Assumptions, project.CurrentYear(), unit);
  cells.push_back(FixedText(ShownCostOfOwnership(cost), 2, '.'));
  cells.push_back(FixedText(ShownCostPerYear(cost), 2, '.'));
  return cells;
}

// --- Reading: records ---------------------------------------------------------------

struct TCsvCell {
  std::string Text;
  bool TextAfterQuote = false;  // "abc"x
};

struct TCsvRecord {
  int Line = 0;
  std::vector<TCsvCell> Cells;
  bool Unclosed = false;  // a quoted cell ran to the end of the file
};

// Splits the text into records by RFC 4180; line breaks may be "\r\n",
// "\n" or "\r". Lines are counted as an editor counts them, also inside
// quoted cells, so a message points where the user looks.
class TCsvReader {
 public:
  explicit TCsvReader(std::string_view text) : FText(text) {}

  bool Next(TCsvRecord& record) {
    FRecordStart = FAt;
    return ReadRecord(record);
  }
  // The text of the record Next gave last, as the file writes it.
  std::string_view RecordText() const { return FText.substr(FRecordStart, FAt - FRecordStart); }

 private:
  bool ReadRecord(TCsvRecord& record) {
    if (FAt >= FText.size()) return false;
    record = TCsvRecord{};
    record.Line = FLine;
    for (;;) {
      TCsvCell cell;
      if (FText[FAt] == '"') {
        if (!ReadQuoted(cell)) {
          record.Unclosed = true;
          record.Cells.push_back(std::move(cell));
          return true;
        }
      } else {
        ReadPlain(cell.Text);
      }
      record.Cells.push_back(std::move(cell));
      if (FAt >= FText.size()) return true;
      if (FText[FAt] == ',') {
        ++FAt;
        if (FAt >= FText.size()) {
          record.Cells.emplace_back();
          return true;
        }
        continue;
      }
      SkipLineEnd();
      return true;
    }
  }

  bool AtLineEnd() const { return FText[FAt] == '\r' || FText[FAt] == '\n'; }

  void SkipLineEnd() {
    if (FText[FAt] == '\r' && FAt + 1 < FText.size() && FText[FAt + 1] == '\n') ++FAt;
    ++FAt;
    ++FLine;
  }

  void ReadPlain(std::string& text) {
    const std::size_t start = FAt;
    while (FAt < FText.size() && FText[FAt] != ',' && !AtLineEnd()) ++FAt;
    text.assign(FText.substr(start, FAt - start));
  }

  // False when the file ends before the closing quote.
  bool ReadQuoted(TCsvCell& cell) {
    ++FAt;
    for (;;) {
      if (FAt >= FText.size()) return false;
      const char c = FText[FAt];
      if (c == '"') {
        ++FAt;
        if (FAt < FText.size() && FText[FAt] == '"') {
          cell.Text += '"';
          ++FAt;
          continue;
        }
        break;
      }
      if (AtLineEnd()) {
        const std::size_t start = FAt;
        SkipLineEnd();
        cell.Text.append(FText.substr(start, FAt - start));
        continue;
      }
      cell.Text += c;
      ++FAt;
    }
    // Blanks after the closing quote are harmless; anything else is kept
    // out of the cell and reported.
    std::string rest;
    ReadPlain(rest);
    cell.TextAfterQuote = rest.find_first_not_of(" \t") != std::string::npos;
    return true;
  }

  std::string_view FText;
  std::size_t FAt = 0;
  std::size_t FRecordStart = 0;
  int FLine = 1;
};

// --- Reading: values -----------------------------------------------------------------

bool IsBlank(const TCsvRecord& record) {
  for (const TCsvCell& cell : record.Cells)
    if (!Trimmed(cell.Text).empty() || cell.TextAfterQuote) return false;
  return !record.Unclosed;
}

// A decimal number with "." and no grouping; blanks around it are allowed.
std::optional<double> ReadNumber(std::string_view cell) {
  std::string_view s = Trimmed(cell);
  if (s.size() > 1 && s.front() == '+' && s[1] != '-') s.remove_prefix(1);
  if (s.empty()) return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (end != s.data() + s.size()) return std::nullopt;
  if (error == std::errc::result_out_of_range) {
    // Too large a magnitude, or too small to tell from zero.
    const std::size_t e = s.find_first_of("eE");
    const bool tiny = e != std::string_view::npos && e + 1 < s.size() && s[e + 1] == '-';
    const double magnitude = tiny ? 0.0 : std::numeric_limits<double>::max();
    return s.front() == '-' ? -magnitude : magnitude;
  }
  if (error != std::errc()) return std::nullopt;
  return value;
}

// What a whole number must be, for the messages.
enum class TWhole { Year, Code };

// "'12345' is not a year from 1900 to 2050"
std::string OutOfRange(const std::string& quoted, TWhole what, int low, int high) {
  const std::string text = what == TWhole::Year ? CoreText("CsvFile", "%1 is not a year from %2 to %3")
                                                : CoreText("CsvFile", "%1 is not a code from %2 to %3");
  return FillIn(text, quoted, std::to_string(low), std::to_string(high));
}

std::string ControlName(unsigned char c) {
  switch (c) {
    case 0: return "NUL";
    case '\t': return CoreText("CsvFile", "tab");
    case '\n': return CoreText("CsvFile", "line feed");
    case '\r': return CoreText("CsvFile", "carriage return");
    case 0x7F: return "DEL";
    default: {
      static constexpr char Hex[] = "0123456789ABCDEF";
      return std::string("U+00") + Hex[c >> 4] + Hex[c & 15];
    }
  }
}

// Saved as UTF-16, as some spreadsheets offer ("Unicode text"): a byte
// order mark, or ASCII with a zero byte beside every character.
bool LooksLikeUtf16(std::string_view bytes) {
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) return true;
  if (bytes.size() < 4) return false;
  const bool little = bytes[0] != 0 && bytes[1] == 0 && bytes[2] != 0 && bytes[3] == 0;
  const bool big = bytes[0] == 0 && bytes[1] != 0 && bytes[2] == 0 && bytes[3] != 0;
  return little || big;
}

// A first line that names columns once it is split at ";": the list
// separator of spreadsheets where the comma is the decimal mark.
bool NamesColumnsBySemicolons(std::string_view line) {
  if (line.find(';') == std::string_view::npos) return false;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = std::min(line.find(';', start), line.size());
    std::string_view name = line.substr(start, end - start);
    const std::size_t first = name.find_first_not_of(" \t\"");
    name = first == std::string_view::npos ? std::string_view() : name.substr(first);
    name = name.substr(0, name.find_last_not_of(" \t\"") + 1);
    for (std::size_t c = 0; c < ColumnCount; ++c)
      if (IsImported(static_cast<TCol>(c)) && SameName(name, ColumnNames[c])) return true;
    if (end == line.size()) return false;
    start = end + 1;
  }
}

// --- Reading: the whole file -------------------------------------------------------------

class TProblemList {
 public:
  void Add(int line, std::string column, std::string text) {
    ++FCount;
    if (FListed.size() < ListedCsvProblems) FListed.push_back({line, std::move(column), std::move(text)});
  }
  // A problem of the whole file goes before those of its lines.
  void AddFirst(std::string text) {
    ++FCount;
    FListed.insert(FListed.begin(), {0, "", std::move(text)});
    if (FListed.size() > ListedCsvProblems) FListed.pop_back();
  }
  bool Any() const { return FCount > 0; }
  bool Full() const { return FListed.size() >= ListedCsvProblems; }
  void Count() { ++FCount; }
  [[noreturn]] void Throw() { throw ECsvFileError(std::move(FListed), FCount); }

 private:
  std::vector<TCsvProblem> FListed;
  std::size_t FCount = 0;
};

class TCsvImport {
 public:
  TCsvImport(std::string_view text, bool utf8) : FReader(text), FUtf8(utf8) {}

  std::vector<TVehicleRecord> Run(int room) {
    if (!ReadHeader()) FProblems.Throw();
    std::vector<TVehicleRecord> vehicles;
    std::size_t count = 0;
    TCsvRecord record;
    while (FReader.Next(record)) {
      if (IsBlank(record)) continue;
      ++count;
      TVehicleRecord vehicle = ReadVehicle(record);
      // Past the room the file is refused anyway: it is only checked on.
      if (vehicles.size() < static_cast<std::size_t>(std::max(room, 0))) vehicles.push_back(std::move(vehicle));
      if (record.Unclosed) break;
    }
    if (count > static_cast<std::size_t>(std::max(room, 0)))
      FProblems.AddFirst(FillIn(
          count == 1
              ? CoreText("CsvFile", "it holds %1 vehicle, but the project has room for %2: a project holds at most %3.")
              : CoreText("CsvFile",
                         "it holds %1 vehicles, but the project has room for %2: a project holds at most %3."),
          std::to_string(count),
          room > 0 ? FillIn(CoreText("CsvFile", "only %1 more"), std::to_string(room)) : CoreText("CsvFile", "no more"),
          std::to_string(MaxVehicles)));
    else if (count == 0 && !FProblems.Any())
      FProblems.Add(0, "", CoreText("CsvFile", "it holds no vehicles, only the line that names the columns."));
    if (FProblems.Any()) FProblems.Throw();
    return vehicles;
  }

 private:
  // The file's text as the user reads it, for messages.
  std::string Shown(std::string_view cell) const { return FUtf8 ? std::string(cell) : Win1252ToUtf8(cell); }
  // A text cell as the record holds it, each control picture the control.
  std::string TextOf(std::string_view cell) const {
    if (!FUtf8) return std::string(cell);
    std::string text;
    for (const char32_t c : Utf8ToCodePoints(cell)) {
      const int control = ControlOfPicture(c);
      const int byte = control >= 0 ? control : CodePointToWin1252(c);
      text += byte >= 0 ? static_cast<char>(byte) : '?';
    }
    return text;
  }

  // A cell's text as a message quotes it, cut where it grows long.
  std::string Quote(std::string_view cell) const { return "'" + TextForMessage(Shown(cell), 40) + "'"; }

  std::string ColumnName(std::size_t cell) const {
    return cell < FNames.size() && !FNames[cell].empty()
               ? FNames[cell]
               : FillIn(CoreText("CsvFile", "column %1"), std::to_string(cell + 1));
  }

  bool ReadHeader() {
    TCsvRecord record;
    while (FReader.Next(record))
      if (!IsBlank(record)) break;
    if (record.Cells.empty() || IsBlank(record)) {
      FProblems.Add(0, "", CoreText("CsvFile", "it holds no vehicles: it is empty."));
      return false;
    }
    FColumnAt.fill(-1);
    bool any = false;
    for (std::size_t i = 0; i < record.Cells.size(); ++i) {
      const std::string name(Trimmed(record.Cells[i].Text));
      FNames.push_back(Shown(name));
      const bool mileage = ReadMileageName(record.Line, name);
      for (std::size_t c = 0; c < ColumnCount; ++c) {
        if (!(mileage ? static_cast<TCol>(c) == TCol::Mileage : SameName(name, ColumnNames[c]))) continue;
        if (FColumnAt[c] >= 0)
          FProblems.Add(record.Line, FNames.back(), CoreText("CsvFile", "the column is named twice."));
        else
          FColumnAt[c] = static_cast<int>(i);
        any = any || IsImported(static_cast<TCol>(c));
      }
    }
    if (record.Unclosed) {
      FProblems.Add(record.Line, "", CoreText("CsvFile", "a quoted name is not closed before the end of the file."));
      return false;
    }
    if (!any) {
      if (NamesColumnsBySemicolons(FReader.RecordText()))
        FProblems.Add(
            record.Line, "",
            CoreText("CsvFile",
                     "its cells are separated by ';', as spreadsheets write CSV where the comma is the decimal "
                     "mark; save it with ',' between cells and '.' in numbers, and import it again."));
      else
        FProblems.Add(
            record.Line, "",
            CoreText("CsvFile",
                     "this line names none of the columns of a Velmora CSV file, such as Description, Year or Price."));
      return false;
    }
    return !FProblems.Any();
  }

  // Whether a column's name is that of the mileage with the unit it is given
  // in, "Mileage (km)", which is then the unit the column is read in; a
  // unit an import does not know is a problem of the line.
  bool ReadMileageName(int line, std::string_view name) {
    const std::string& mileage = ColumnNames[static_cast<std::size_t>(TCol::Mileage)];
    if (name.size() <= mileage.size() || !SameName(name.substr(0, mileage.size()), mileage)) return false;
    std::string_view unit = Trimmed(name.substr(mileage.size()));
    if (unit.size() < 2 || unit.front() != '(' || unit.back() != ')') return false;
    unit = unit.substr(1, unit.size() - 2);
    if (const std::optional<TDistanceUnit> named = DistanceUnitNamed(unit))
      FMileageUnit = *named;
    else
      FProblems.Add(line, Shown(name),
                    FillIn(CoreText("CsvFile",
                                    "%1 is not a unit an import reads: name the column Mileage (km) for "
                                    "kilometres or Mileage (mi) for miles."),
                           Quote(unit)));
    return true;
  }

  // The cell of a column in this record; none where the column or the cell
  // is missing or holds only blanks.
  const std::string* Cell(const TCsvRecord& record, TCol col) const {
    const int at = FColumnAt[static_cast<std::size_t>(col)];
    if (at < 0 || static_cast<std::size_t>(at) >= record.Cells.size()) return nullptr;
    const std::string& text = record.Cells[static_cast<std::size_t>(at)].Text;
    return Trimmed(text).empty() ? nullptr : &text;
  }
  std::string NameOf(TCol col) const {
    return ColumnName(static_cast<std::size_t>(FColumnAt[static_cast<std::size_t>(col)]));
  }

  // A row's problems are listed in the order of its cells, left to right.
  // Once the message is full they are only counted: a file of a million
  // bad lines is told quickly.
  template <class TText>
  void Problem(const TCsvRecord& record, TCol col, const TText& text) {
    if (FProblems.Full()) return FProblems.Count();
    const int at = FColumnAt[static_cast<std::size_t>(col)];
    FRowProblems.push_back({static_cast<std::size_t>(at), {record.Line, NameOf(col), text()}});
  }
  void ListRowProblems() {
    std::stable_sort(FRowProblems.begin(), FRowProblems.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [cell, p] : FRowProblems) FProblems.Add(p.Line, std::move(p.Column), std::move(p.Text));
    FRowProblems.clear();
  }

  // Texts are taken as they stand, blanks included, less the apostrophe an
  // export puts before a formula. A control character would break the rows
  // and columns of the evaluation: it is refused. The pictures an export
  // shows control characters by become those characters again.
  void ReadText(const TCsvRecord& record, TCol col, std::string& field, std::size_t capacity) {
    const int at = FColumnAt[static_cast<std::size_t>(col)];
    if (at < 0 || static_cast<std::size_t>(at) >= record.Cells.size()) return;
    std::string_view cell = record.Cells[static_cast<std::size_t>(at)].Text;
    if (cell.starts_with('\'') && NeedsApostrophe(cell.substr(1))) cell.remove_prefix(1);
    const auto control = std::find_if(cell.begin(), cell.end(),
                                      [](char c) { return IsControlCharacter(static_cast<unsigned char>(c)); });
    if (control != cell.end())
      return Problem(record, col, [&] {
        return FillIn(CoreText("CsvFile", "%1 holds a control character (%2), which a text may not hold"), Quote(cell),
                      ControlName(static_cast<unsigned char>(*control)));
      });
    field = ShortText(TextOf(cell), capacity);
  }

  // A car's own text, kept as UTF-8: the listing (blanks around it do not
  // count), the VIN, the notes (whose line breaks are kept, as "\n").
  enum class TDetailsText { Listing, Vin, Notes };
  void ReadDetailsText(const TCsvRecord& record, TCol col, TDetailsText kind, std::string& field) {
    const int at = FColumnAt[static_cast<std::size_t>(col)];
    if (at < 0 || static_cast<std::size_t>(at) >= record.Cells.size()) return;
    std::string_view cell = record.Cells[static_cast<std::size_t>(at)].Text;
    if (kind == TDetailsText::Listing) cell = Trimmed(cell);
    if (cell.starts_with('\'') && NeedsApostrophe(cell.substr(1))) cell.remove_prefix(1);
    const bool lineBreaks = kind == TDetailsText::Notes;
    const auto control = std::find_if(cell.begin(), cell.end(), [lineBreaks](char c) {
      return IsControlCharacter(static_cast<unsigned char>(c)) && !(lineBreaks && (c == '\n' || c == '\r'));
    });
    if (control != cell.end())
      return Problem(record, col, [&] {
        return FillIn(CoreText("CsvFile", "%1 holds a control character (%2), which a text may not hold"), Quote(cell),
                      ControlName(static_cast<unsigned char>(*control)));
      });
    // Line ends as "\n" alone; the pictures an export shows controls by
    // become those controls again.
    std::u32string text = Utf8ToCodePoints(UnixLineEnds(FUtf8 ? std::string(cell) : Win1252ToUtf8(cell)));
    for (char32_t& c : text)
      if (const int picture = ControlOfPicture(c); picture >= 0) c = static_cast<char32_t>(picture);
    const std::size_t capacity = kind == TDetailsText::Listing ? ListingCapacity
                                 : kind == TDetailsText::Vin   ? VinCapacity
                                                               : NotesCapacity;
    if (text.size() > capacity)
      return Problem(record, col, [&] {
        return FillIn(CoreText("CsvFile", "%1 is longer than %2 characters"), Quote(cell), std::to_string(capacity));
      });
    std::string utf8 = CodePointsToUtf8(text);
    if (kind == TDetailsText::Listing && !utf8.empty() && !IsWebLink(utf8))
      return Problem(record, col,
                     [&] { return FillIn(CoreText("CsvFile", "%1 is not an http or https link"), Quote(cell)); });
    // Nor may a picture bring one in that the details file would refuse.
    if (!(kind == TDetailsText::Notes ? IsNotesText(utf8) : IsPlainLine(utf8)))
      return Problem(record, col, [&] {
        return FillIn(CoreText("CsvFile", "%1 holds a control character, which a text may not hold"), Quote(cell));
      });
    field = std::move(utf8);
  }

  // A number from `low` to `high`; nothing where the cell is empty.
  std::optional<double> ReadBounded(const TCsvRecord& record, TCol col, double low, double high, int decimals) {
    const std::string* cell = Cell(record, col);
    if (!cell) return std::nullopt;
    const std::optional<double> value = ReadNumber(*cell);
    if (!value) {
      Problem(record, col, [&] { return FillIn(CoreText("CsvFile", "%1 is not a number"), Quote(*cell)); });
      return std::nullopt;
    }
    if (!(*value >= low && *value <= high)) {
      Problem(record, col, [&] {
        return FillIn(CoreText("CsvFile", "%1 is not a number from %2 to %3"), Quote(*cell),
                      FixedText(low, decimals, '.'), FixedText(high, decimals, '.'));
      });
      return std::nullopt;
    }
    return value;
  }

  void ReadDetails(const TCsvRecord& record, TVehicleDetails& d) {
    ReadDetailsText(record, TCol::Listing, TDetailsText::Listing, d.Listing);
    ReadDetailsText(record, TCol::Vin, TDetailsText::Vin, d.Vin);
    ReadDetailsText(record, TCol::Notes, TDetailsText::Notes, d.Notes);
    d.MilesPerGallon = ReadBounded(record, TCol::FuelUseMpg, MinMilesPerGallon, MaxMilesPerGallon, 0);
    constexpr TDistanceUnit km = TDistanceUnit::Kilometres;
    const std::optional<double> litres =
        ReadBounded(record, TCol::FuelUseLitres, FuelUseIn(MaxMilesPerGallon, km), FuelUseIn(MinMilesPerGallon, km), 3);
    if (litres && d.MilesPerGallon)
      Problem(record, TCol::FuelUseLitres, [&] {
        return FillIn(CoreText("CsvFile", "gives the fuel use again, after %1"), NameOf(TCol::FuelUseMpg));
      });
    else if (litres)
      // At the limits the conversion may stray by the last digit.
      d.MilesPerGallon = std::clamp(MilesPerGallonFrom(*litres, km), MinMilesPerGallon, MaxMilesPerGallon);
    d.InsurancePerYear = ReadBounded(record, TCol::Insurance, 0, MaxYearlyAmount, 0);
    d.FeesPerYear = ReadBounded(record, TCol::Fees, 0, MaxYearlyAmount, 0);
    d.UpkeepPerYear = ReadBounded(record, TCol::Upkeep, 0, MaxYearlyAmount, 0);
  }

  void ReadAmount(const TCsvRecord& record, TCol col, TRatedField kind, double& field) {
    const std::string* cell = Cell(record, col);
    if (!cell) return;
    const std::optional<double> number = ReadNumber(*cell);
    if (!number)
      return Problem(record, col, [&] { return FillIn(CoreText("CsvFile", "%1 is not a number"), Quote(*cell)); });
    // A mileage is kept in miles, whatever unit the file gives it in.
    const double value = kind == TRatedField::Mileage ? MilesFrom(*number, FMileageUnit) : *number;
    // The fault is the program's text, its currency symbol made whole here.
    if (const auto fault = ValueFault(value, kind))
      return Problem(record, col, [&] {
        return FillIn(CoreText("CsvFile", "%1 %2"), Quote(*cell), ShownText(FaultText(*fault, kind, FMileageUnit)));
      });
    field = value;
  }

  // A whole number from `low` to `high`, or nothing (with the problem noted).
  std::optional<std::int32_t> ReadWhole(const TCsvRecord& record, TCol col, int low, int high, TWhole what) {
    const std::string& cell = *Cell(record, col);
    const std::optional<double> value = ReadNumber(cell);
    if (!value) {
      Problem(record, col, [&] { return FillIn(CoreText("CsvFile", "%1 is not a number"), Quote(cell)); });
      return std::nullopt;
    }
    if (!(*value >= low && *value <= high) || *value != std::trunc(*value)) {
      Problem(record, col, [&] { return OutOfRange(Quote(cell), what, low, high); });
      return std::nullopt;
    }
    return static_cast<std::int32_t>(*value);
  }

  void ReadCondition(const TCsvRecord& record, const TConditionColumns& c, TVehicleRecord& vehicle) {
    std::optional<std::int32_t> code;
    if (Cell(record, c.Code)) {
      code = ReadWhole(record, c.Code, MinConditionCode, MaxConditionCode, TWhole::Code);
      if (!code) return;
    }
    if (const std::string* cell = Cell(record, c.Word)) {
      std::optional<std::int32_t> named;
      std::string words;
      for (int k = MinConditionCode; k <= MaxConditionCode; ++k) {
        if (SameName(Trimmed(*cell), c.WordOf(k))) named = k;
        words += (k > MinConditionCode ? ", " : "") + c.WordOf(k);
      }
      if (!named)
        return Problem(record, c.Word,
                       [&] { return FillIn(CoreText("CsvFile", "%1 is not one of %2"), Quote(*cell), words); });
      // Both given: the code stands, but a word that was changed alone must not be lost unseen.
      if (code && *code != *named)
        return Problem(record, c.Word, [&] {
          return FillIn(CoreText("CsvFile", "%1 does not match the code %2 in %3"), Quote(*cell), std::to_string(*code),
                        NameOf(c.Code));
        });
      code = named;
    }
    if (code) vehicle.*c.Field = *code;
  }

  TVehicleRecord ReadVehicle(const TCsvRecord& record) {
    TVehicleRecord vehicle = NewVehicle();
    for (std::size_t i = 0; i < record.Cells.size(); ++i)
      if (record.Cells[i].TextAfterQuote)
        FProblems.Add(record.Line, ColumnName(i), CoreText("CsvFile", "text follows the closing quote"));
    if (record.Unclosed) {
      FProblems.Add(record.Line, ColumnName(record.Cells.size() - 1),
                    CoreText("CsvFile", "a quoted cell is not closed before the end of the file"));
      return vehicle;
    }
    for (std::size_t i = FNames.size(); i < record.Cells.size(); ++i)
      if (!Trimmed(record.Cells[i].Text).empty()) {
        FProblems.Add(record.Line, "",
                      FillIn(CoreText("CsvFile", "it has %1 cells, but the first line names only %2 columns"),
                             std::to_string(record.Cells.size()), std::to_string(FNames.size())));
        break;
      }
    ReadText(record, TCol::Description, vehicle.Description, DescriptionCapacity);
    ReadText(record, TCol::Make, vehicle.Make, MakeCapacity);
    ReadText(record, TCol::Model, vehicle.Model, ModelCapacity);
    if (Cell(record, TCol::Year))
      if (const auto year = ReadWhole(record, TCol::Year, MinYear, MaxYear, TWhole::Year)) vehicle.Year = *year;
    ReadAmount(record, TCol::Price, TRatedField::Price, vehicle.Price);
    ReadAmount(record, TCol::Mileage, TRatedField::Mileage, vehicle.Mileage);
    for (const TConditionColumns& c : Conditions) ReadCondition(record, c, vehicle);
    for (int i = 0; i < AccessoryCount; ++i) {
      TAccessory& a = vehicle.Accessories[static_cast<std::size_t>(i)];
      ReadText(record, AccessoryColumns[i].Name, a.Name, AccessoryNameCapacity);
      ReadAmount(record, AccessoryColumns[i].Value, TRatedField::AccessoryValue, a.Value);
    }
    ReadDetails(record, vehicle.Details);
    ListRowProblems();
    return vehicle;
  }

  TCsvReader FReader;
  bool FUtf8;
  TProblemList FProblems;
  std::vector<std::string> FNames;                                // the header's names as the file writes them
  std::array<int, ColumnCount> FColumnAt{};                       // the cell of each known column, -1 when missing
  TDistanceUnit FMileageUnit = TDistanceUnit::Miles;              // as the mileage column's name says
  std::vector<std::pair<std::size_t, TCsvProblem>> FRowProblems;  // by cell
};

std::string ProblemLine(const TCsvProblem& p) {
  std::string line;
  if (p.Line > 0)
    line = p.Column.empty() ? FillIn(CoreText("CsvFile", "line %1: "), std::to_string(p.Line))
                            : FillIn(CoreText("CsvFile", "line %1, %2: "), std::to_string(p.Line), p.Column);
  return line + p.Text;
}

std::string ProblemLines(const std::vector<TCsvProblem>& listed, std::size_t count) {
  std::string text;
  for (const TCsvProblem& p : listed) text += (text.empty() ? "" : "\n") + ProblemLine(p);
  if (count > listed.size())
    text += "\n" + FillIn(CoreText("CsvFile", "... and %1 more."), std::to_string(count - listed.size()));
  return text;
}

// What an import would say of one vehicle's export, in the words of its own
// messages; empty when it would take the vehicle back as it is.
std::string ImportRefusal(const TVehicleRecord& r) {
  std::vector<std::string> faults;
  auto check = [&](std::int32_t value, const std::string& column, TWhole what, int low, int high) {
    if (value < low || value > high)
      faults.push_back(column + " " + OutOfRange("'" + std::to_string(value) + "'", what, low, high));
  };
  check(r.Year, ColumnNames[static_cast<std::size_t>(TCol::Year)], TWhole::Year, MinYear, MaxYear);
  for (const TConditionColumns& c : Conditions)
    check(r.*c.Field, ColumnNames[static_cast<std::size_t>(c.Code)], TWhole::Code, MinConditionCode, MaxConditionCode);
  std::string text;
  for (const std::string& fault : faults) text += (text.empty() ? "" : "; ") + fault;
  return text;
}

}  // namespace

ECsvFileError::ECsvFileError(std::vector<TCsvProblem> listed, std::size_t count)
    : std::runtime_error(CoreText("CsvFile", "cannot be imported, so nothing was added:") + "\n" +
                         ProblemLines(listed, count)),
      FProblems(std::move(listed)),
      FCount(count) {}

std::string ECsvFileError::ProblemList() const { return ProblemLines(FProblems, FCount); }

std::vector<std::string> VehiclesAnImportRefuses(const TProject& project) {
  std::vector<std::string> lines;
  for (int i = 0; i < project.VehicleCount; ++i) {
    const TVehicleRecord& r = project.Vehicles[static_cast<std::size_t>(i)];
    const std::string refusal = ImportRefusal(r);
    if (refusal.empty()) continue;
    std::string name = "#" + std::to_string(i + 1);
    if (r.Description.find_first_not_of(' ') != std::string::npos)
      name += " (\"" + Win1252ToUtf8ShowingControls(r.Description) + "\")";
    lines.push_back(name + ": " + refusal);
  }
  return lines;
}

std::vector<std::string> CsvColumns(int years) {
  const TDistanceUnit unit = CurrentDistanceUnit();
  std::vector<std::string> names;
  for (std::size_t c = 0; c < ColumnCount; ++c)
    if (IsExported(static_cast<TCol>(c), unit)) names.push_back(ExportedName(static_cast<TCol>(c), years));
  std::string& mileage = names[static_cast<std::size_t>(TCol::Mileage)];
  mileage = WithDistanceUnit(mileage);
  return names;
}

std::string EncodeCsv(const TProject& project) {
  std::string out = ByteOrderMark;
  std::vector<std::string> names;
  for (const std::string& name : CsvColumns(project.Assumptions.Years)) names.push_back(Quoted(name));
  AppendRow(out, names);
  // The two fuel columns stand side by side and one is written: its cell
  // comes where the first would.
  for (int i = 0; i < project.VehicleCount; ++i) AppendRow(out, VehicleCells(project, i));
  return out;
}

ECsvFileError CsvFileTooLarge() {
  return ECsvFileError({{0, "",
                         FillIn(CoreText("CsvFile",
                                         "the file is larger than %1 MB, far more than the vehicles of a "
                                         "project need."),
                                std::to_string(MaxCsvFileBytes / (1024 * 1024)))}},
                       1);
}

void CheckCsvFileSize(std::uint64_t byteCount) {
  if (byteCount > MaxCsvFileBytes) throw CsvFileTooLarge();
}

std::vector<TVehicleRecord> DecodeCsv(std::string_view bytes, int room) {
  CheckCsvFileSize(bytes.size());
  if (LooksLikeUtf16(bytes))
    throw ECsvFileError({{0, "",
                          CoreText("CsvFile",
                                   "it is saved as UTF-16 text, which an import does not read; save it "
                                   "as CSV in UTF-8 and import it again.")}},
                        1);
  if (bytes.starts_with(ByteOrderMark)) bytes.remove_prefix(ByteOrderMark.size());
  return TCsvImport(bytes, IsUtf8(bytes)).Run(room);
}

/*
 * Writes a project's details as JSON text, reads them back, and hands what was read to the cars it
 * belongs to. Writing builds a tree of JSON values from the project; reading parses the text,
 * settles format and version, and then takes each member through TMembersReader, which turns a bad
 * value into an ESidecarError that names its place. Decoding fills a TSidecar and touches no
 * project, so a file that fails halfway changes nothing. ApplySidecar then matches entries to
 * cars, which needs the vehicles in the table already; OpenWithDetails keeps that order.
 */
#include "core/Sidecar.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "core/Formatting.h"
#include "core/Json.h"
#include "core/ProjectFile.h"
#include "core/Texts.h"
#include "core/Win1252.h"

namespace {

// The members' names, the file's own words.
namespace Key {
constexpr const char* Format = "format";
constexpr const char* Version = "version";
constexpr const char* Assumptions = "assumptions";
constexpr const char* Years = "years";
constexpr const char* MilesPerYear = "milesPerYear";
constexpr const char* FuelPrice = "fuelPricePerGallon";
constexpr const char* Loan = "loan";
constexpr const char* DownPayment = "downPaymentPercent";
constexpr const char* Apr = "aprPercent";
constexpr const char* Months = "months";
constexpr const char* Vehicles = "vehicles";
constexpr const char* Unmatched = "unmatched";
constexpr const char* Row = "row";
constexpr const char* Description = "description";
constexpr const char* Make = "make";
constexpr const char* Model = "model";
constexpr const char* Year = "year";
constexpr const char* Listing = "listing";
constexpr const char* Vin = "vin";
constexpr const char* Notes = "notes";
constexpr const char* Mpg = "milesPerGallon";
constexpr const char* Insurance = "insurancePerYear";
constexpr const char* Fees = "feesPerYear";
constexpr const char* Upkeep = "upkeepPerYear";
}  // namespace Key

// --- Writing ---------------------------------------------------------------------

void SetOptional(TJsonValue& object, const char* name, const std::optional<double>& value) {
  // An amount not given is left out rather than written as 0: a 0 is a real value, and Number
  // reads a missing member back as not given.
  if (value) object.Set(name, TJsonValue(*value));
}

void SetText(TJsonValue& object, const char* name, const std::string& text) {
  // Text reads a missing member as an empty text, so leaving empty ones out loses nothing.
  if (!text.empty()) object.Set(name, TJsonValue(text));
}

// The members that name the car are written even when empty, because SameCar compares them all.
// The details proper are written only where given.
TJsonValue EntryValue(const TKeptDetails& entry) {
  TJsonValue object = TJsonValue::Object();
  // Unmatched entries carry row 0 and so get no "row" member.
  if (entry.Row > 0) object.Set(Key::Row, TJsonValue(entry.Row));
  object.Set(Key::Description, TJsonValue(entry.Description));
  object.Set(Key::Make, TJsonValue(entry.Make));
  object.Set(Key::Model, TJsonValue(entry.Model));
  object.Set(Key::Year, TJsonValue(entry.Year));
  const TVehicleDetails& d = entry.Details;
  SetText(object, Key::Listing, d.Listing);
  SetText(object, Key::Vin, d.Vin);
  SetText(object, Key::Notes, d.Notes);
  SetOptional(object, Key::Mpg, d.MilesPerGallon);
  SetOptional(object, Key::Insurance, d.InsurancePerYear);
  SetOptional(object, Key::Fees, d.FeesPerYear);
  SetOptional(object, Key::Upkeep, d.UpkeepPerYear);
  return object;
}

// The record's texts are Windows-1252 and the details file is UTF-8, so the naming texts are
// converted here. The details are passed on as they are.
TKeptDetails KeptOf(const TVehicleRecord& r, int row) {
  return {row, Win1252ToUtf8(r.Description), Win1252ToUtf8(r.Make), Win1252ToUtf8(r.Model), r.Year, r.Details};
}

TJsonValue AssumptionsValue(const TOwnershipAssumptions& a) {
  TJsonValue object = TJsonValue::Object();
  object.Set(Key::Years, TJsonValue(a.Years));
  object.Set(Key::MilesPerYear, TJsonValue(a.MilesPerYear));
  SetOptional(object, Key::FuelPrice, a.FuelPricePerGallon);
  if (a.Loan) {
    // Set hands back the member now in the tree, so the loan is filled in place. Without a loan
    // the member is absent, which AssumptionsOf reads as no loan.
    TJsonValue& loan = object.Set(Key::Loan, TJsonValue::Object());
    loan.Set(Key::DownPayment, TJsonValue(a.Loan->DownPaymentPercent));
    loan.Set(Key::Apr, TJsonValue(a.Loan->AprPercent));
    loan.Set(Key::Months, TJsonValue(a.Loan->Months));
  }
  return object;
}

// --- Reading ---------------------------------------------------------------------

// "2,000" for a message.
std::string Whole(double n) { return ThousandsText(n, 0); }

// A file's text as a message shows it.
std::string Shown(std::string_view text) { return TextForMessage(text, 40); }

// Reads one object's members, saying where a problem lies. Each message is
// one sentence whose first place names the member where it lies:
// "cannot be read: its %1 is not a number.", %1 being ""milesPerGallon" in
// item 3 of "vehicles"".
class TMembersReader {
 public:
  // Names a member of the object by its name.
  using TPlaceOf = std::function<std::string(const char* name)>;

  // Keeps a reference to the object, not a copy, so the parsed tree must outlive the reader.
  // `placeOf` is called only when a message is made.
  TMembersReader(const TJsonValue& object, TPlaceOf placeOf) : FObject(object), FPlaceOf(std::move(placeOf)) {}

  // `sentence` has %1 for the member's place, %2 and on for `details`.
  template <typename... TDetails>
  [[noreturn]] void Fail(const char* name, const std::string& sentence, const TDetails&... details) const {
    throw ESidecarError(FillIn(sentence, FPlaceOf(name), details...));
  }

  // Nothing for a member that is missing or null.
  const TJsonValue* Member(const char* name, TJsonValue::TKind kind) const {
    const TJsonValue* value = FObject.Find(name);
    if (!value || value->IsNull()) return nullptr;
    if (value->Kind() != kind) Fail(name, KindSentence(kind));
    return value;
  }

  // The kinds Member is asked for are number, text, list and object; the other two have no
  // sentence of their own.
  static std::string KindSentence(TJsonValue::TKind kind) {
    switch (kind) {
      case TJsonValue::TKind::Number: return CoreText("Sidecar", "cannot be read: its %1 is not a number.");
      case TJsonValue::TKind::String: return CoreText("Sidecar", "cannot be read: its %1 is not a text.");
      case TJsonValue::TKind::Array: return CoreText("Sidecar", "cannot be read: its %1 is not a list.");
      case TJsonValue::TKind::Object: return CoreText("Sidecar", "cannot be read: its %1 is not an object.");
      case TJsonValue::TKind::Null:
      case TJsonValue::TKind::Bool: break;
    }
    return {};
  }

  // Nothing for a missing member, otherwise a number within the limits, both of which are allowed.
  std::optional<double> Number(const char* name, double low, double high) const {
    const TJsonValue* value = Member(name, TJsonValue::TKind::Number);
    if (!value) return std::nullopt;
    // Written as a negated test so that a value that is no number, for which both comparisons are
    // false, is refused too.
    if (!(value->Number() >= low && value->Number() <= high))
      Fail(name, CoreText("Sidecar", "cannot be read: its %1 is %2, not a number from %3 to %4."),
           GeneralText(value->Number()), GeneralText(low), GeneralText(high));
    return value->Number();
  }

  // The range is checked by Number before the cast, so the value always fits an int. 60 and 60.0
  // both give 60, while 60.5 is refused.
  std::optional<int> WholeNumber(const char* name, int low, int high) const {
    const std::optional<double> value = Number(name, low, high);
    if (value && *value != std::trunc(*value))
      Fail(name, CoreText("Sidecar", "cannot be read: its %1 is %2, not a whole number."), GeneralText(*value));
    return value ? std::optional<int>(static_cast<int>(*value)) : std::nullopt;
  }

  // Takes the result of Number or WholeNumber, which have by then refused a wrong kind or range;
  // what is left to report is a member that is missing or null.
  template <class TValue>
  TValue Required(const char* name, const std::optional<TValue>& value) const {
    if (!value) Fail(name, CoreText("Sidecar", "cannot be read: its %1 is missing."));
    return *value;
  }

  // A missing member and an empty text come out alike.
  std::string Text(const char* name) const {
    const TJsonValue* value = Member(name, TJsonValue::TKind::String);
    return value ? value->String() : std::string();
  }

  // A text of at most `capacity` characters that `allowed` accepts;
  // `refusal` says what it is otherwise, with %2 for the text (quoted by the
  // sentence, as each language quotes).
  std::string CheckedText(const char* name, std::size_t capacity, const std::function<bool(std::string_view)>& allowed,
                          const std::string& refusal) const {
    // A missing member arrives here as an empty text and is still passed to `allowed`, so the test
    // for an optional member must accept an empty one.
    std::string text = Text(name);
    // Counts characters, not bytes: "é" takes two bytes in UTF-8 but uses up one of the capacity.
    if (Utf8ToCodePoints(text).size() > capacity)
      Fail(name, CoreText("Sidecar", "cannot be read: its %1 is longer than %2 characters."),
           Whole(static_cast<double>(capacity)));
    if (!allowed(text)) Fail(name, refusal, Shown(text));
    return text;
  }

 private:
  const TJsonValue& FObject;
  TPlaceOf FPlaceOf;
};

TVehicleDetails DetailsOf(const TMembersReader& m) {
  TVehicleDetails d;
  d.Listing = m.CheckedText(
      Key::Listing, ListingCapacity, [](std::string_view t) { return t.empty() || IsWebLink(t); },
      CoreText("Sidecar", "cannot be read: its %1 is \"%2\", not an http or https link."));
  d.Vin =
      m.CheckedText(Key::Vin, VinCapacity, IsPlainLine,
                    CoreText("Sidecar", "cannot be read: its %1 is \"%2\", not a text without control characters."));
  // The test and the result both use unified line ends, while the length is taken from the text as
  // the file has it.
  d.Notes = UnixLineEnds(m.CheckedText(
      Key::Notes, NotesCapacity, [](std::string_view t) { return IsNotesText(UnixLineEnds(t)); },
      CoreText(
          "Sidecar",
          "cannot be read: its %1 is \"%2\", not a text whose only control characters are line breaks and tabs.")));
  // The running costs are each optional and stay unset when missing. The yearly amounts may be 0.
  d.MilesPerGallon = m.Number(Key::Mpg, MinMilesPerGallon, MaxMilesPerGallon);
  d.InsurancePerYear = m.Number(Key::Insurance, 0, MaxYearlyAmount);
  d.FeesPerYear = m.Number(Key::Fees, 0, MaxYearlyAmount);
  d.UpkeepPerYear = m.Number(Key::Upkeep, 0, MaxYearlyAmount);
  return d;
}

TOwnershipAssumptions AssumptionsOf(const TJsonValue& object) {
  // Gives places such as "years" in "assumptions" for the messages.
  const TMembersReader m(
      object, [](const char* name) { return FillIn(CoreText("Sidecar", "\"%1\" in \"%2\""), name, Key::Assumptions); });
  TOwnershipAssumptions a;
  a.Years = m.Required(Key::Years, m.WholeNumber(Key::Years, MinOwnershipYears, MaxOwnershipYears));
  a.MilesPerYear = m.Required(Key::MilesPerYear, m.Number(Key::MilesPerYear, 0, MaxMilesPerYear));
  a.FuelPricePerGallon = m.Number(Key::FuelPrice, 0, MaxFuelPricePerGallon);
  // The loan as a whole may be missing, but one that is there must have all three of its members.
  if (const TJsonValue* loan = m.Member(Key::Loan, TJsonValue::TKind::Object)) {
    const TMembersReader l(*loan, [](const char* name) {
      return FillIn(CoreText("Sidecar", "\"%1\" in \"%2\" of \"%3\""), name, Key::Loan, Key::Assumptions);
    });
    TLoan value;
    value.DownPaymentPercent = l.Required(Key::DownPayment, l.Number(Key::DownPayment, 0, 100));
    value.AprPercent = l.Required(Key::Apr, l.Number(Key::Apr, 0, MaxAprPercent));
    value.Months = l.Required(Key::Months, l.WholeNumber(Key::Months, MinLoanMonths, MaxLoanMonths));
    a.Loan = value;
  }
  return a;
}

// Appends the items of one list to `entries`. A missing list adds nothing and is no error.
void ReadEntries(const TMembersReader& top, const char* list, bool withRow, std::vector<TKeptDetails>& entries) {
  const TJsonValue* items = top.Member(list, TJsonValue::TKind::Array);
  if (!items) return;
  // Counts what an earlier call has already put in, so the limit holds for both lists together:
  // after 600 vehicles, 401 unmatched entries make 1001 and are refused. It is tested before any
  // item is read.
  if (entries.size() + items->Items().size() > MaxSidecarEntries)
    top.Fail(list, CoreText("Sidecar", "cannot be read: its %1 holds more than %2 cars."), Whole(MaxSidecarEntries));
  for (std::size_t i = 0; i < items->Items().size(); ++i) {
    const TJsonValue& item = items->Items()[i];
    // Messages count items from 1. The reader's place function refers to this string, which lives
    // as long as the reader does.
    const std::string number = std::to_string(i + 1);
    if (item.Kind() != TJsonValue::TKind::Object)
      throw ESidecarError(
          FillIn(CoreText("Sidecar", "cannot be read: its item %1 of \"%2\" is not an object."), number, list));
    const TMembersReader m(item, [&number, list](const char* name) {
      return FillIn(CoreText("Sidecar", "\"%1\" in item %2 of \"%3\""), name, number, list);
    });
    TKeptDetails entry;
    // Two entries may name the same row; that passes here and is settled in ApplySidecar. A row
    // given in the unmatched list is not looked at.
    if (withRow) entry.Row = m.Required(Key::Row, m.WholeNumber(Key::Row, 1, MaxVehicles));
    // Missing naming members are no error: they become empty texts and year 0, and so match only a
    // car whose own fields are the same.
    entry.Description = m.Text(Key::Description);
    entry.Make = m.Text(Key::Make);
    entry.Model = m.Text(Key::Model);
    entry.Year = m.WholeNumber(Key::Year, -2'147'483'647, 2'147'483'647).value_or(0);
    entry.Details = DetailsOf(m);
    entries.push_back(std::move(entry));
  }
}

// An exact comparison, in which case and spaces count. The row is no part of it, so that a car
// that moved in the table can still be found. The record's texts are converted just as KeptOf
// converts them when writing; the two must stay alike, or no car with accented letters would match
// its entry.
bool SameCar(const TVehicleRecord& r, const TKeptDetails& entry) {
  return r.Year == entry.Year && Win1252ToUtf8(r.Description) == entry.Description &&
         Win1252ToUtf8(r.Make) == entry.Make && Win1252ToUtf8(r.Model) == entry.Model;
}

}  // namespace

std::string SidecarPath(std::string_view projectPath) { return std::string(projectPath) + ".json"; }

std::string EncodeSidecar(const TProject& project) {
  TJsonValue top = TJsonValue::Object();
  // Set first, because LooksLikeSidecar searches only the start of a file for this text.
  top.Set(Key::Format, TJsonValue(SidecarFormat));
  top.Set(Key::Version, TJsonValue(SidecarVersion));
  top.Set(Key::Assumptions, AssumptionsValue(project.Assumptions));
  TJsonValue& vehicles = top.Set(Key::Vehicles, TJsonValue::Array());
  for (int i = 0; i < project.VehicleCount; ++i) {
    const TVehicleRecord& r = project.Vehicles[static_cast<std::size_t>(i)];
    // The row is the car's place in the whole table, not in this list: if only the first and third
    // cars have details, the rows written are 1 and 3.
    if (!r.Details.IsEmpty()) vehicles.Add(EntryValue(KeptOf(r, i + 1)));
  }
  if (!project.UnmatchedDetails.empty()) {
    TJsonValue& unmatched = top.Set(Key::Unmatched, TJsonValue::Array());
    // Works on a copy, so that clearing the row leaves the project's own entry as it is.
    for (TKeptDetails entry : project.UnmatchedDetails) {
      entry.Row = 0;
      unmatched.Add(EntryValue(entry));
    }
  }
  return WriteJson(top);
}

void CheckSidecarSize(std::uint64_t byteCount) {
  // A file of exactly the limit passes.
  if (byteCount > MaxSidecarBytes)
    throw ESidecarError(FillIn(CoreText("Sidecar", "cannot be read: it is larger than %1 MB."),
                               std::to_string(MaxSidecarBytes / (1024 * 1024))));
}

TSidecar DecodeSidecar(std::string_view bytes) {
  // Before parsing, so that an oversized text costs no work.
  CheckSidecarSize(bytes.size());
  TJsonValue top;
  try {
    top = ParseJson(bytes);
  } catch (const EJsonError& e) {
    // Passed on as ESidecarError with the parser's message inside, so that callers see bad JSON as
    // they see any other unreadable details file.
    throw ESidecarError(FillIn(CoreText("Sidecar", "cannot be read: it is not JSON text (%1)."), e.what()));
  }
  // The format is tested before anything else is read, so a JSON file of another kind is called
  // just that and not blamed for a missing member. Members are looked up only once the top value
  // is known to be an object.
  const TJsonValue* format = top.Kind() == TJsonValue::TKind::Object ? top.Find(Key::Format) : nullptr;
  if (!format || format->Kind() != TJsonValue::TKind::String || format->String() != SidecarFormat)
    throw ESidecarError(CoreText("Sidecar", "cannot be read: it is not a Velmora details file."));
  const TMembersReader m(top, [](const char* name) { return FillIn(CoreText("Sidecar", "\"%1\""), name); });
  // The version comes before the contents, since a later one may give members other meanings.
  // Version 0 fails the range; version 2 passes it and is then refused as later than 1.
  const int version = m.Required(Key::Version, m.WholeNumber(Key::Version, 1, 1'000'000));
  if (version > SidecarVersion)
    throw ESidecarError(FillIn(CoreText("Sidecar",
                                        "cannot be read: it was written by a later Velmora (details version %1; this "
                                        "one reads version %2)."),
                               std::to_string(version), std::to_string(SidecarVersion)));
  TSidecar sidecar;
  // The assumptions must be there, unlike the two lists, which may both be missing.
  if (const TJsonValue* a = m.Member(Key::Assumptions, TJsonValue::TKind::Object))
    sidecar.Assumptions = AssumptionsOf(*a);
  else
    m.Fail(Key::Assumptions, CoreText("Sidecar", "cannot be read: its %1 is missing."));
  // The vehicles go in before the unmatched entries. ApplySidecar takes entries in this order, so
  // where both name the same free car, the vehicle entry gets it.
  ReadEntries(m, Key::Vehicles, true, sidecar.Entries);
  ReadEntries(m, Key::Unmatched, false, sidecar.Entries);
  return sidecar;
}

bool LooksLikeSidecar(std::string_view bytes) {
  // The format is the file's first member, as written; an edited file may
  // have moved it, so the start is searched rather than read.
  const std::string_view start = bytes.substr(0, 512);
  // Looks for the quoted value alone, so spacing around the colon does not matter. Finding it is
  // only a sign: the text may still fail in DecodeSidecar.
  return start.find(std::string("\"") + SidecarFormat + "\"") != std::string_view::npos;
}

// Matches in two passes over all entries, so that an entry whose own row still fits cannot lose
// its car to one that moved. Say entries A (row 5) and B (row 2) name the same car, which now
// stands only in row 2: the first pass gives it to B, and A is left to look for another. In a
// single pass A, coming first, would have taken it.
std::size_t ApplySidecar(TProject& project, const TSidecar& sidecar) {
  project.Assumptions = sidecar.Assumptions;
  project.UnmatchedDetails.clear();
  // Keeps every index below within the vehicle table, whatever the stored count says.
  const auto count = static_cast<std::size_t>(std::clamp(project.VehicleCount, 0, MaxVehicles));
  // Together these two lists see to it that a car gets at most one entry and an entry goes to at
  // most one car.
  std::vector<bool> taken(count, false);
  std::vector<bool> placed(sidecar.Entries.size(), false);
  auto give = [&](std::size_t entry, std::size_t vehicle) {
    // Replaces the car's details as a whole. A car that no entry reaches keeps the details it had.
    project.Vehicles[vehicle].Details = sidecar.Entries[entry].Details;
    taken[vehicle] = placed[entry] = true;
  };
  // First each entry on its own row, where the row's car is the one it names.
  for (std::size_t e = 0; e < sidecar.Entries.size(); ++e) {
    const int row = sidecar.Entries[e].Row;
    // Passes over row 0, the unmatched entries, and rows past the table's end. They get their
    // chance in the second pass, so details once unmatched return when their car does.
    if (row < 1 || static_cast<std::size_t>(row) > count) continue;
    const auto v = static_cast<std::size_t>(row - 1);
    if (!taken[v] && SameCar(project.Vehicles[v], sidecar.Entries[e])) give(e, v);
  }
  // Then the rest on the first car free that they name.
  for (std::size_t e = 0; e < sidecar.Entries.size(); ++e) {
    if (placed[e]) continue;
    for (std::size_t v = 0; v < count; ++v)
      if (!taken[v] && SameCar(project.Vehicles[v], sidecar.Entries[e])) {
        // Stops at the first match; going on would give the same details to every identical car.
        give(e, v);
        break;
      }
  }
  for (std::size_t e = 0; e < sidecar.Entries.size(); ++e)
    if (!placed[e]) {
      TKeptDetails kept = sidecar.Entries[e];
      // The old row says nothing about the present table, so it is not kept.
      kept.Row = 0;
      project.UnmatchedDetails.push_back(std::move(kept));
    }
  // The list was emptied at the start, so its size is the number of entries of this file that
  // found no car.
  return project.UnmatchedDetails.size();
}

std::size_t OpenWithDetails(TProject& project, const std::vector<TVehicleRecord>& records,
                            const std::optional<TSidecar>& details, TDistanceUnit unit) {
  // The order matters: the reset comes first so that nothing of the previous project stays, and
  // the details come last because they are matched against the rows just put in. Without a details
  // file the unit's default assumptions stand.
  project.ResetProject(DefaultAssumptions(unit));
  ReplaceVehicles(project, records);
  return details ? ApplySidecar(project, *details) : 0;
}

bool HasSidecarContent(const TProject& project, TDistanceUnit unit) {
  // The defaults depend on the unit, so this must be the unit the project was opened with, or
  // untouched assumptions may count as changed.
  if (!project.UnmatchedDetails.empty() || project.Assumptions != DefaultAssumptions(unit)) return true;
  for (int i = 0; i < project.VehicleCount; ++i)
    if (!project.Vehicles[static_cast<std::size_t>(i)].Details.IsEmpty()) return true;
  return false;
}

// Gives one name for each entry, in the same order and with duplicates kept. The texts are UTF-8
// already, as KeptOf or the details file gave them, and are not converted again.
std::vector<std::string> UnmatchedNames(const std::vector<TKeptDetails>& unmatched) {
  std::vector<std::string> names;
  for (const TKeptDetails& e : unmatched) {
    const std::string car = e.Description.empty() ? CoreText("Sidecar", "A car without description") : e.Description;
    // A name, not a sentence: "Family wagon (Volvo V70, 2015)".
    names.push_back(Shown(car) + " (" + Shown(e.Make) + " " + Shown(e.Model) + ", " + std::to_string(e.Year) + ")");
  }
  return names;
}

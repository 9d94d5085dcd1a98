/*
 * Turns a computed ownership cost and the car's kept details into the lines of the deal pane.
 * OwnershipLines finds the vehicle, has its cost computed, and lets AddCost and then AddKept
 * append to one list, so the order of the calls is the order on screen. Lines made with CoreAnsi
 * stay unmarked, while those carrying the car's own text take their labels from CoreText and are
 * marked Unicode. The rounding helpers at the end are shared, so that other views can show the
 * same figures.
 */
#include "core/OwnershipText.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "core/Formatting.h"
#include "core/SystemData.h"
#include "core/Texts.h"
#include "core/Vin.h"

namespace {

std::string Money(double amount) { return MoneyText(amount, 2); }
std::string CentsMoney(long long cents) { return Money(static_cast<double>(cents) / 100); }
// Fuel prices often go to the tenth of a cent.
std::string FuelPriceMoney(double price) {
  // A price of 3.459 is 345.9 cents, 0.1 away from a whole cent, and gets three decimals; 3.45
  // gets two. The tolerance absorbs the binary error of a price that is meant to be whole cents.
  return MoneyText(price, std::abs(price * 100 - std::round(price * 100)) > 1e-6 ? 3 : 2);
}

TDealLine Line(TDealLineKind kind, std::string label, std::string value = {}) {
  return {kind, std::move(label), std::move(value)};
}
TDealLine Heading(std::string text) { return Line(TDealLineKind::Heading, std::move(text)); }
TDealLine Note(std::string text) { return Line(TDealLineKind::Note, std::move(text)); }
TDealLine Item(std::string label, std::string value) {
  return Line(TDealLineKind::Item, std::move(label), std::move(value));
}

bool Kilometres(TDistanceUnit unit) { return unit == TDistanceUnit::Kilometres; }

std::string DistanceText(double miles, TDistanceUnit unit) { return FixedText(ShownDistance(miles, unit), 0); }

std::string YearsHeading(int years) {
  return years == 1 ? CoreAnsi("OwnershipText", "Owning it for 1 year")
                    : FillIn(CoreAnsi("OwnershipText", "Owning it for %1 years"), std::to_string(years));
}

std::string DrivenNote(const TOwnershipCost& c, TDistanceUnit unit) {
  // A model year far enough ahead of the current year would leave the age below 0 even at the end,
  // so it is shown as 0.
  const std::string age = FixedText(std::max(0.0, c.AgeThen), 0);
  return FillIn(Kilometres(unit) ? CoreAnsi("OwnershipText", "%1 km a year: %2 years old with %3 km at the end.")
                                 : CoreAnsi("OwnershipText", "%1 miles a year: %2 years old with %3 miles at the end."),
                DistanceText(c.MilesPerYear, unit), age, DistanceText(c.MileageThen, unit));
}

std::string FuelLabel(const TVehicleRecord& v, const TOwnershipAssumptions& a, TDistanceUnit unit) {
  // The price is tested first, so when both are missing the label names the price. Both tests must
  // come before the values are dereferenced below.
  if (!a.FuelPricePerGallon) return CoreAnsi("OwnershipText", "Fuel: no fuel price set in the assumptions");
  if (!v.Details.MilesPerGallon) return CoreAnsi("OwnershipText", "Fuel: no fuel use given in the details");
  const std::string use = PlainNumberText(FuelUseIn(*v.Details.MilesPerGallon, unit), 2);
  const std::string price = FuelPriceMoney(FuelPriceIn(*a.FuelPricePerGallon, unit));
  return FillIn(Kilometres(unit) ? CoreAnsi("OwnershipText", "Fuel: %1 L/100 km at %2 a litre")
                                 : CoreAnsi("OwnershipText", "Fuel: %1 mpg at %2 a gallon"),
                use, price);
}

// `given` and `missing` are marked where they are written and translated here.
std::string YearlyLabel(const std::optional<double>& amount, const char* given, const char* missing) {
  // Only an absent amount takes the `missing` text; an amount given as 0 is still shown as a
  // yearly sum of 0.
  return amount ? FillIn(CoreAnsi("OwnershipText", given), Money(*amount)) : CoreAnsi("OwnershipText", missing);
}

std::string LoanLabel(const TOwnershipCost& c, const TOwnershipAssumptions& a) {
  if (!a.Loan) return CoreAnsi("OwnershipText", "Loan interest: no loan");
  // A loan can be set and still borrow nothing, as with a down payment of 100%; the months and the
  // rate would then say nothing.
  if (c.Borrowed <= 0) return CoreAnsi("OwnershipText", "Loan interest: nothing borrowed");
  return FillIn(CoreAnsi("OwnershipText", "Loan interest: %1 of %2 months at %3% APR on %4"),
                std::to_string(c.MonthsPaid), std::to_string(a.Loan->Months), PlainNumberText(a.Loan->AprPercent, 3),
                Money(c.Borrowed));
}

void AddCost(std::vector<TDealLine>& lines, const TVehicleRecord& v, const TOwnershipAssumptions& a,
             const TOwnershipCost& c, TDistanceUnit unit) {
  // Parts rounded one by one can miss the rounded total: 10.004 twice shows as 10.00 and 10.00,
  // yet the sum 20.008 shows as 20.01. So the parts are rounded together against the total's
  // cents. The indexes 0 to 5 used below follow the order of this list, and a cost added to it
  // must also be part of c.Total.
  const std::vector<long long> cents =
      CentsAddingUp({c.Depreciation, c.Fuel.value_or(0), c.Insurance, c.Fees, c.Upkeep, c.Interest}, CentsOf(c.Total));
  lines.push_back(Note(DrivenNote(c, unit)));
  lines.push_back(Item(FillIn(CoreAnsi("OwnershipText", "Depreciation: %1 units now, %2 then"),
                              FixedText(c.UnitsNow, 2), FixedText(c.UnitsThen, 2)),
                       CentsMoney(cents[0])));
  // Fuel entered the list above as 0 when it is unknown; the words keep that from reading as a car
  // that costs nothing to fuel.
  lines.push_back(Item(FuelLabel(v, a, unit), c.Fuel ? CentsMoney(cents[1]) : CoreAnsi("OwnershipText", "left out")));
  lines.push_back(Item(YearlyLabel(v.Details.InsurancePerYear, CORE_TEXT_NOOP("OwnershipText", "Insurance: %1 a year"),
                                   CORE_TEXT_NOOP("OwnershipText", "Insurance: not given")),
                       CentsMoney(cents[2])));
  lines.push_back(Item(YearlyLabel(v.Details.FeesPerYear, CORE_TEXT_NOOP("OwnershipText", "Fees and tax: %1 a year"),
                                   CORE_TEXT_NOOP("OwnershipText", "Fees and tax: not given")),
                       CentsMoney(cents[3])));
  lines.push_back(Item(YearlyLabel(v.Details.UpkeepPerYear, CORE_TEXT_NOOP("OwnershipText", "Upkeep: %1 a year"),
                                   CORE_TEXT_NOOP("OwnershipText", "Upkeep: not given")),
                       CentsMoney(cents[4])));
  lines.push_back(Item(LoanLabel(c, a), CentsMoney(cents[5])));
  // Takes its cents from CentsOf(c.Total), the same target the parts were rounded against, so the
  // column and its total agree.
  lines.push_back(
      Line(TDealLineKind::Total, CoreAnsi("OwnershipText", "Cost of ownership"), Money(ShownCostOfOwnership(c))));
  lines.push_back(Item(CoreAnsi("OwnershipText", "Per year"), Money(ShownCostPerYear(c))));
  // PerDistance serves only as the test here. It is set only when the distance is above 0, so the
  // division is sound; the amount is worked out anew from the rounded total, to match the cost
  // shown above it.
  if (c.PerDistance)
    lines.push_back(Item(Kilometres(unit) ? CoreAnsi("OwnershipText", "Per km") : CoreAnsi("OwnershipText", "Per mile"),
                         Money(ShownCostOfOwnership(c) / (c.Years * DistanceIn(c.MilesPerYear, unit)))));
}

// The car's own texts are UTF-8, and so are the lines that carry them.
TDealLine Unicode(TDealLine line) {
  line.Unicode = true;
  return line;
}

void AddKept(std::vector<TDealLine>& lines, const TVehicleDetails& d) {
  lines.push_back(Heading(CoreAnsi("OwnershipText", "Listing, VIN and notes")));
  if (d.Listing.empty() && d.Vin.empty() && d.Notes.empty()) {
    lines.push_back(Note(CoreAnsi("OwnershipText", "None yet: click Details to keep them with the car.")));
    return;
  }
  // The struct is filled directly because Item and Note do not make links. The label is UTF-8 from
  // CoreText, as one line cannot mix two encodings.
  if (!d.Listing.empty())
    lines.push_back(Unicode({TDealLineKind::Link, CoreText("OwnershipText", "Listing:"), d.Listing}));
  if (!d.Vin.empty()) {
    // Only a right check digit or a doubtful VIN changes the label; any other verdict leaves it
    // plain. A doubtful VIN is still shown as it was entered, with the reason in a note below it.
    const TVinCheck check = CheckVin(d.Vin);
    const std::string label = check.Verdict == TVinVerdict::CheckDigitOk
                                  ? CoreText("OwnershipText", "VIN, check digit right")
                              : check.Verdict == TVinVerdict::Doubtful ? CoreText("OwnershipText", "VIN (doubtful)")
                                                                       : CoreText("OwnershipText", "VIN");
    lines.push_back(Unicode(Item(label, d.Vin)));
    if (check.Verdict == TVinVerdict::Doubtful) lines.push_back(Unicode(Note(VinCheckText(d.Vin))));
  }
  // A line of the notes a paragraph; a tab, which the pane keeps for its
  // values, is four spaces.
  std::string_view notes = d.Notes;
  // Each pass takes the text up to the next line break. "a\n\nb" gives three notes, the middle one
  // empty, while a single break at the very end adds none, because the rest is then empty and the
  // loop stops.
  while (!notes.empty()) {
    const std::size_t end = notes.find('\n');
    std::string line;
    for (const char c : notes.substr(0, end)) line += c == '\t' ? std::string(4, ' ') : std::string(1, c);
    lines.push_back(Unicode(Note(std::move(line))));
    notes = end == std::string_view::npos ? std::string_view() : notes.substr(end + 1);
  }
}

}  // namespace

std::string PlainNumberText(double value, int decimals) {
  std::string text = FixedText(value, decimals);
  const char separator = SystemData.GetDecimalSeparator();
  // Without a separator the zeros belong to the whole number: trimming would turn "24000" into
  // "24". With one, "31.50" becomes "31.5", and "6.000" becomes "6." and then "6". The separator
  // also stops the trimming, so the text cannot run empty.
  if (text.find(separator) == std::string::npos) return text;
  while (text.back() == '0') text.pop_back();
  if (text.back() == separator) text.pop_back();
  return text;
}

double ShownCostOfOwnership(const TOwnershipCost& cost) { return static_cast<double>(CentsOf(cost.Total)) / 100; }

double ShownCostPerYear(const TOwnershipCost& cost) {
  // Divides the rounded cost, so it can differ slightly from cost.PerYear, which divides the
  // unrounded total. The quotient itself is not rounded here; AddCost leaves that to Money.
  return cost.Years > 0 ? ShownCostOfOwnership(cost) / cost.Years : 0.0;
}

std::string VinCheckText(const std::string& vin) {
  const TVinCheck check = CheckVin(vin);
  switch (check.Verdict) {
    case TVinVerdict::None: return {};
    case TVinVerdict::CheckDigitOk:
      return CoreText("OwnershipText", "The VIN has the form of one, and its check digit is right.");
    case TVinVerdict::FormOk:
      return CoreText("OwnershipText",
                      "The VIN has the form of one. Its check digit is not checked: only North American VINs "
                      "(beginning with 1 to 5) must have one.");
    // Doubtful alone goes on to the second switch, which names the fault; the other verdicts have
    // returned by then.
    case TVinVerdict::Doubtful: break;
  }
  switch (check.Fault) {
    case TVinFault::Length:
      return FillIn(CoreText("OwnershipText", "The VIN is doubtful: it has %1 characters, and a VIN has 17."),
                    std::to_string(check.Length));
    case TVinFault::ForbiddenLetter:
      return CoreText("OwnershipText", "The VIN is doubtful: it holds an I, O or Q, which no VIN does.");
    case TVinFault::Character:
      return CoreText("OwnershipText",
                      "The VIN is doubtful: it holds a character other than the digits and letters a VIN is made of.");
    case TVinFault::CheckDigit:
      return FillIn(CoreText("OwnershipText", "The VIN is doubtful: its 9th character, the check digit, should be %1."),
                    std::string(1, check.ExpectedCheckDigit));
  }
  // Reached when the fault is none of those handled above; the answer is then empty, as for no
  // VIN.
  return {};
}

std::vector<TDealLine> OwnershipLines(const TProject& project, int index, TDistanceUnit unit) {
  if (index < 0 || index >= project.VehicleCount) return {};
  const TVehicleRecord& v = project.Vehicles[static_cast<std::size_t>(index)];
  // CurrentYear throws when the project has no clock, so Today must be set before lines are asked
  // for a vehicle that exists.
  const TOwnershipCost cost = OwnershipCost(v, project.Assumptions, project.CurrentYear(), unit);
  std::vector<TDealLine> lines;
  lines.push_back(Heading(YearsHeading(project.Assumptions.Years)));
  AddCost(lines, v, project.Assumptions, cost, unit);
  AddKept(lines, v.Details);
  return lines;
}

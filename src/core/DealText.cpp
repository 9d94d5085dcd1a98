#include "core/DealText.h"

#include <array>
#include <cstdint>

#include "core/DealOffers.h"
#include "core/Formatting.h"
#include "core/MoneyFormat.h"
#include "core/Rating.h"
#include "core/Texts.h"
#include "core/Units.h"

namespace {

// The division sign in Windows-1252.
const std::string DividedBy = "\xF7";

std::string Money(double amount) { return MoneyText(amount, 2); }

// The cost's parts in the order the pane lists them: the asking price,
// the five penalties, and the accessories taken off.
constexpr std::size_t CostPartCount = 7;
using TCostParts = std::array<double, CostPartCount>;

TCostParts CostParts(const TRatingBreakdown& b) {
  return {b.Price,       b.TiresPenalty, b.BodyPenalty, b.EnginePenalty, b.DrivetrainPenalty, b.ReliabilityPenalty,
          -b.Accessories};
}

std::string CentsText(long long cents) { return MoneyText(static_cast<double>(cents) / 100, 2); }

// Every amount of the cost is shown to the cent, and the column adds up as
// shown: the cost is the cent nearest it whose division by the units shown
// gives the rating the grid shows (the nearest, or one cent either side),
// and the parts are evened out to that cost.
struct TShownCost {
  std::vector<long long> Parts;
  long long Cost;
};

TShownCost ShownCost(const TRatingBreakdown& b) {
  const double units = ParseDecimalText(FixedText(b.Units, 2)).value_or(b.Units);
  const std::string rating = MoneyText(b.Rating, 2);
  TShownCost shown{};
  const long long nearest = CentsOf(b.Cost);
  shown.Cost = nearest;
  for (long long cost : {nearest, nearest - 1, nearest + 1})
    if (units != 0 && MoneyText(static_cast<double>(cost) / 100 / units, 2) == rating) {
      shown.Cost = cost;
      break;
    }
  const TCostParts parts = CostParts(b);
  shown.Parts = CentsAddingUp({parts.begin(), parts.end()}, shown.Cost);
  return shown;
}

std::string UnitsText(double units) { return FillIn(CoreAnsi("DealText", "%1 units"), FixedText(units, 2)); }
std::string FactorText(double factor) { return FillIn(CoreAnsi("DealText", ", factor %1"), FixedText(factor, 2)); }

TDealLine Title(std::string text) { return {TDealLineKind::Title, std::move(text), {}}; }
TDealLine Heading(std::string text) { return {TDealLineKind::Heading, std::move(text), {}}; }
TDealLine Item(std::string label, std::string value) {
  return {TDealLineKind::Item, std::move(label), std::move(value)};
}
TDealLine Total(std::string label, std::string value) {
  return {TDealLineKind::Total, std::move(label), std::move(value)};
}
TDealLine Note(std::string text) { return {TDealLineKind::Note, std::move(text), {}}; }

// "1st", "2nd", "3rd", "4th", ... "11th", "12th", "13th", ... "21st". The
// first place has a text of its own, since other languages set it apart
// ("1er" but "21e").
std::string Ordinal(int n) {
  const int tens = n % 100;
  const int ones = n % 10;
  std::string form;
  if (n == 1)
    form = CoreAnsi("DealText", "%1st", "the first place");
  else if (tens >= 11 && tens <= 13)
    form = CoreAnsi("DealText", "%1th", "the 11th, 12th, 13th, 111th... place");
  else if (ones == 1)
    form = CoreAnsi("DealText", "%1st", "the 21st, 31st... place");
  else if (ones == 2)
    form = CoreAnsi("DealText", "%1nd");
  else if (ones == 3)
    form = CoreAnsi("DealText", "%1rd");
  else
    form = CoreAnsi("DealText", "%1th");
  return FillIn(form, std::to_string(n));
}

// Where the vehicle stands: the cars rated lower come before it, ties share a place.
std::string PlaceText(const TProject& project, int index) {
  const double rating = project.Vehicles[index].Rating;
  int lower = 0;
  int equal = 0;
  for (int i = 0; i < project.VehicleCount; ++i) {
    if (i == index) continue;
    if (project.Vehicles[i].Rating < rating) ++lower;
    if (project.Vehicles[i].Rating == rating) ++equal;
  }
  std::string text = FillIn(CoreAnsi("DealText", "%1 of %2"), Ordinal(lower + 1), std::to_string(project.VehicleCount));
  if (equal > 0)
    text += FillIn(
        equal == 1 ? CoreAnsi("DealText", ", tied with %1 other") : CoreAnsi("DealText", ", tied with %1 others"),
        std::to_string(equal));
  if (lower == 0) text += equal > 0 ? CoreAnsi("DealText", ": a best buy") : CoreAnsi("DealText", ": the best buy");
  return text;
}

// A code that no word stands for (only a damaged file holds one) is rated as Poor.
std::string ConditionText(std::int32_t code, const std::string& word) {
  return word.empty() ? FillIn(CoreAnsi("DealText", "unknown code %1, rated as Poor"), std::to_string(code)) : word;
}

std::string TiresText(std::int32_t tires) {
  const std::string word = ShownConditionWord(tires);
  return word.empty() ? ConditionText(tires, word)
                      : FillIn(CoreAnsi("DealText", "%1% left"), std::to_string(tires * 25));
}

std::string AgeLabel(const TVehicleRecord& vehicle, const TRatingBreakdown& b) {
  std::string age;
  if (b.Age < 0)
    age = FillIn(CoreAnsi("DealText", "a %1 model, rated as new"), std::to_string(vehicle.Year));
  else if (b.Age == 0)
    age = CoreAnsi("DealText", "this year's model");
  else
    age = FillIn(b.Age == 1 ? CoreAnsi("DealText", "%1 year") : CoreAnsi("DealText", "%1 years"), FixedText(b.Age, 0));
  return FillIn(CoreAnsi("DealText", "Age: %1"), age) + FactorText(b.AgeFactor);
}

std::string MileageLabel(const TVehicleRecord& vehicle, const TRatingBreakdown& b) {
  const std::string unused = vehicle.Mileage < 0 ? CoreAnsi("DealText", ", rated as unused") : "";
  const std::string label =
      ForDistanceUnit(CoreAnsi("DealText", "Mileage: %1"), CoreAnsi("DealText", "Mileage (km): %1"));
  return FillIn(label, DistanceText(vehicle.Mileage)) + unused + FactorText(b.MileageFactor);
}

void AddBreakdown(std::vector<TDealLine>& lines, const TVehicleRecord& v, const TRatingBreakdown& b) {
  const TShownCost shown = ShownCost(b);
  auto part = [&shown](std::size_t i) { return CentsText(shown.Parts[i]); };
  lines.push_back(Heading(CoreAnsi("DealText", "How the rating is made")));
  lines.push_back(Item(AgeLabel(v, b), UnitsText(b.AgeUnits)));
  lines.push_back(Item(MileageLabel(v, b), UnitsText(b.MileageUnits)));
  lines.push_back(Total(CoreAnsi("DealText", "Units of value left"), UnitsText(b.Units)));
  lines.push_back(Item(CoreAnsi("DealText", "Asking price"), part(0)));
  lines.push_back(Item(FillIn(CoreAnsi("DealText", "Tires: %1"), TiresText(v.Tires)), part(1)));
  lines.push_back(
      Item(FillIn(CoreAnsi("DealText", "Body: %1"), ConditionText(v.Body, ShownConditionWord(v.Body))), part(2)));
  lines.push_back(
      Item(FillIn(CoreAnsi("DealText", "Engine: %1"), ConditionText(v.Engine, ShownConditionWord(v.Engine))), part(3)));
  lines.push_back(Item(
      FillIn(CoreAnsi("DealText", "Drivetrain: %1"), ConditionText(v.Drivetrain, ShownConditionWord(v.Drivetrain))),
      part(4)));
  std::string reliability = FillIn(CoreAnsi("DealText", "Reliability: %1"),
                                   ConditionText(v.Reliability, ShownReliabilityWord(v.Reliability)));
  if (b.ReliabilityShare != 0)
    reliability +=
        FillIn(CoreAnsi("DealText", ", %1 %2 %3 of age"), Money(b.ReliabilityShare), DividedBy, UnitsText(b.AgeUnits));
  lines.push_back(Item(reliability, part(5)));
  // Taken off the cost: shown with its sign, so that the column adds up.
  lines.push_back(Item(CoreAnsi("DealText", "Accessories (credit)"), part(6)));
  lines.push_back(Total(CoreAnsi("DealText", "Effective cost"), CentsText(shown.Cost)));
  lines.push_back(
      Total(FillIn(CoreAnsi("DealText", "Rating: %1 %2 %3"), CentsText(shown.Cost), DividedBy, UnitsText(b.Units)),
            Money(b.Rating)));
}

// The sentences of one goal: the best buy or the best third, each with the
// amounts as %1 and %2.
struct TGoalWords {
  std::string Reached;  // "Best buy at %1 or less"
  std::string Stays;    // "Stays the best buy up to %1"
  std::string Always;   // "Stays the best buy at any price."
  std::string Missed;   // "Even free, it would not be the best buy: %1."
};

// `whyNot` says why a goal missed even at $0 is out of reach.
TDealLine OfferLine(const TGoalWords& words, const TPriceOffer& offer, double askingPrice, const std::string& whyNot) {
  switch (offer.Kind) {
    case TOfferKind::UpTo:
      if (askingPrice > offer.Price)
        return Item(FillIn(words.Reached, Money(offer.Price)),
                    FillIn(CoreAnsi("DealText", "save %1"), Money(askingPrice - offer.Price)));
      return Item(FillIn(words.Stays, Money(offer.Price)),
                  FillIn(CoreAnsi("DealText", "%1 to spare"), Money(offer.Price - askingPrice)));
    case TOfferKind::AnyPrice: return Note(words.Always);
    case TOfferKind::NotEvenFree: break;
  }
  return Note(FillIn(words.Missed, whyNot));
}

void AddOffers(std::vector<TDealLine>& lines, const TProject& project, int index, const TRatingBreakdown& b) {
  lines.push_back(Heading(CoreAnsi("DealText", "What to offer")));
  if (project.VehicleCount == 1) {
    lines.push_back(Note(CoreAnsi("DealText",
                                  "It is the only car of the project, so it is the best buy at any price. "
                                  "Add the other cars you are looking at to compare them.")));
    return;
  }
  const double price = project.Vehicles[index].Price;
  const TPriceOffer best = BestBuyOffer(project, index);
  const TGoalWords bestBuy{CoreAnsi("DealText", "Best buy at %1 or less"),
                           CoreAnsi("DealText", "Stays the best buy up to %1"),
                           CoreAnsi("DealText", "Stays the best buy at any price."),
                           CoreAnsi("DealText", "Even free, it would not be the best buy: %1.")};
  lines.push_back(
      OfferLine(bestBuy, best, price,
                FillIn(CoreAnsi("DealText",
                                "its penalties less accessories, %1, over its %2 of value still rate it "
                                "%3, above the best of the others, %4"),
                       Money(b.Cost - b.Price), UnitsText(b.Units), Money(best.RatingAtZero), Money(best.GoalAtZero))));
  const TPriceOffer third = BestBandOffer(project, index);
  const TGoalWords bestThird{CoreAnsi("DealText", "Best third at %1 or less"),
                             CoreAnsi("DealText", "Stays in the best third up to %1"),
                             CoreAnsi("DealText", "Stays in the best third at any price."),
                             CoreAnsi("DealText", "Even free, it would not reach the best third: %1.")};
  lines.push_back(OfferLine(bestThird, third, price,
                            FillIn(CoreAnsi("DealText", "it would rate %1, above the best third's limit of %2"),
                                   Money(third.RatingAtZero), Money(third.GoalAtZero))));
}

}  // namespace

std::vector<long long> CentsAddingUp(const std::vector<double>& amounts, long long totalCents) {
  std::vector<long long> cents;
  long long sum = 0;
  for (const double amount : amounts) sum += cents.emplace_back(CentsOf(amount));
  // What rounding left out of each amount, in cents; an amount shown
  // exactly is never changed.
  std::vector<double> leftOut;
  for (std::size_t i = 0; i < amounts.size(); ++i) leftOut.push_back(amounts[i] * 100 - static_cast<double>(cents[i]));
  while (sum != totalCents && !cents.empty()) {
    const int step = sum < totalCents ? 1 : -1;
    std::size_t pick = cents.size();
    for (std::size_t i = 0; i < cents.size(); ++i)
      if (leftOut[i] * step > 0 && (pick == cents.size() || leftOut[i] * step > leftOut[pick] * step)) pick = i;
    // Nothing rounded the way the total needs: the first amount takes the cent.
    if (pick == cents.size()) pick = 0;
    cents[pick] += step;
    leftOut[pick] -= step;
    sum += step;
  }
  return cents;
}

std::string BandText(TRatingBand band) {
  switch (band) {
    case TRatingBand::Best: return CoreAnsi("DealText", "Best third");
    case TRatingBand::Average: return CoreAnsi("DealText", "Average (middle third)");
    case TRatingBand::Worst: return CoreAnsi("DealText", "Worst third");
  }
  return {};
}

std::vector<TDealLine> DealLines(const TProject& project, int index) {
  std::vector<TDealLine> lines;
  if (index < 0 || index >= project.VehicleCount) {
    lines.push_back(Title(CoreAnsi("DealText", "No car on this row")));
    if (project.VehicleCount == 0)
      lines.push_back(Note(CoreAnsi("DealText",
                                    "Click Add Vehicle to enter the first car you are looking at. This pane then shows "
                                    "how its rating is made and what to offer for it.")));
    else
      lines.push_back(Note(CoreAnsi("DealText",
                                    "Click a car in the list to see how its rating is made and what to offer for it, "
                                    "or click Add Vehicle to enter another.")));
    return lines;
  }
  const TVehicleRecord& vehicle = project.Vehicles[index];
  const TRatingBreakdown b = BreakDownRating(vehicle, project.CurrentYear());
  lines.push_back(Title(vehicle.Description.empty()
                            ? FillIn(CoreAnsi("DealText", "Car in row %1"), std::to_string(index + 1))
                            : vehicle.Description));
  lines.push_back(Item(CoreAnsi("DealText", "Rating"), FillIn(CoreAnsi("DealText", "%1 a unit"), Money(b.Rating))));
  lines.push_back(
      Item(CoreAnsi("DealText", "Band"), BandText(BandOf(b.Rating, project.BestBandLimit, project.WorstBandLimit))));
  lines.push_back(Item(CoreAnsi("DealText", "Place"), PlaceText(project, index)));
  AddBreakdown(lines, vehicle, b);
  AddOffers(lines, project, index, b);
  return lines;
}

std::string DealPlainText(const std::vector<TDealLine>& lines) {
  std::string text;
  for (const TDealLine& line : lines) {
    // The program's lines are Windows-1252 with the currency's stand-ins;
    // the car's own are UTF-8.
    const auto utf8 = [&line](const std::string& t) { return line.Unicode ? t : ShownText(t); };
    if (line.Kind == TDealLineKind::Heading && !text.empty()) text += "\n";
    text += utf8(line.Label);
    if (line.Kind == TDealLineKind::Item || line.Kind == TDealLineKind::Total) text += "\t" + utf8(line.Value);
    if (line.Kind == TDealLineKind::Link) text += " " + utf8(line.Value);
    text += "\n";
  }
  return text;
}

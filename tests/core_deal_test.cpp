// The deal pane's figures: how a rating is made, and the prices at which a
// car would be the best buy or fall in the best band.

#include <gtest/gtest.h>

#include <regex>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <string>

#include "core/DealOffers.h"
#include "core/DealText.h"
#include "core/Formatting.h"
#include "core/GridText.h"
#include "core/Project.h"
#include "core/Rating.h"
#include "core/ValueLimits.h"
#include "support/Separators.h"
#include "support/ShownUnits.h"

// Lines read as the pane would show them when a test fails.
void PrintTo(const TDealLine& line, std::ostream* out) {
  *out << "{" << int(line.Kind) << ", \"" << line.Label << "\", \"" << line.Value << "\"}";
}

namespace {

constexpr int ThisYear = 2026;

TVehicleRecord Car(const char* description, double price, int age, double mileage, int code, double accessory = 0) {
  TVehicleRecord r;
  r.Description = description;
  r.Year = ThisYear - age;
  r.Price = price;
  r.Mileage = mileage;
  r.Tires = r.Body = r.Engine = r.Drivetrain = r.Reliability = code;
  r.Accessories[0] = {"Roof rack", accessory};
  return r;
}

TProject Rated(std::vector<TVehicleRecord> cars) {
  TProject p;
  p.Today = [] { return TDate{ThisYear, 6, 1}; };
  for (const TVehicleRecord& r : cars) p.AppendVehicle(r);
  p.RecalcRatings();
  return p;
}

// The project with one car at another price, rated anew.
TProject AtPrice(TProject p, int index, double price) {
  p.Vehicles[index].Price = price;
  p.RecalcRatings();
  return p;
}

// The goals as the user sees them, worked out here from the ratings and the
// grid's colours rather than from the code under test.
bool LowestOfAll(const TProject& p, int index) {
  for (int i = 0; i < p.VehicleCount; ++i)
    if (p.Vehicles[i].Rating < p.Vehicles[index].Rating) return false;
  return true;
}
bool ColouredBest(const TProject& p, int index) { return EvalGridCellBand(p, 5, index + 1) == TRatingBand::Best; }

struct TGoal {
  const char* Name;
  TPriceOffer (*Offer)(const TProject&, int);
  bool (*Holds)(const TProject&, int);
};
const TGoal Goals[] = {{"best buy", BestBuyOffer, LowestOfAll}, {"best band", BestBandOffer, ColouredBest}};

// An offer is right when the goal holds at its price and fails a cent above;
// at any price, when it holds at the highest price a car may have; out of
// reach, when it fails at $0.
void ExpectOfferHolds(const TProject& p, int index, const TGoal& goal, TOfferKind kind, const std::string& what) {
  SCOPED_TRACE(what + ", " + goal.Name);
  const TPriceOffer offer = goal.Offer(p, index);
  ASSERT_EQ(offer.Kind, kind);
  switch (kind) {
    case TOfferKind::UpTo:
      EXPECT_EQ(offer.Price, std::round(offer.Price * 100) / 100) << "not whole cents: " << offer.Price;
      EXPECT_TRUE(goal.Holds(AtPrice(p, index, offer.Price), index)) << offer.Price;
      EXPECT_FALSE(goal.Holds(AtPrice(p, index, (std::round(offer.Price * 100) + 1) / 100), index)) << offer.Price;
      break;
    case TOfferKind::AnyPrice: EXPECT_TRUE(goal.Holds(AtPrice(p, index, MaxAmount), index)); break;
    case TOfferKind::NotEvenFree:
      EXPECT_FALSE(goal.Holds(AtPrice(p, index, 0), index));
      EXPECT_FALSE(goal.Holds(AtPrice(p, index, std::min(0.0, p.Vehicles[index].Price)), index));
      break;
  }
}

}  // namespace

TEST(DealOffers, HoldAtTheOfferAndFailACentAbove) {
  using enum TOfferKind;
  struct Case {
    const char* What;
    std::vector<TVehicleRecord> Cars;
    int Index;
    TOfferKind BestBuy;
    TOfferKind BestBand;
  };
  // An old wreck: penalties and few units rate it above the others even at $0.
  const TVehicleRecord wreck = Car("wreck", 500, 25, 300000, 0);
  TVehicleRecord future = Car("next year's model", 30000, 0, 0, 4);
  future.Year = ThisYear + 1;
  TVehicleRecord damaged = Car("damaged codes", 8000, 6, 70000, 3);
  damaged.Body = 7;
  damaged.Reliability = -2;
  const Case cases[] = {
      {"a middling car",
       {Car("a", 10000, 5, 50000, 2), Car("b", 12000, 1, 9000, 4), Car("c", 4000, 12, 150000, 3)},
       0,
       UpTo,
       UpTo},
      {"the best car",
       {Car("a", 10000, 5, 50000, 2), Car("b", 12000, 1, 9000, 4), Car("c", 4000, 12, 150000, 3)},
       1,
       UpTo,
       UpTo},
      {"the worst car",
       {Car("a", 10000, 5, 50000, 2), Car("b", 12000, 1, 9000, 4), Car("c", 4000, 12, 150000, 3)},
       2,
       UpTo,
       UpTo},
      {"two equal cars", {Car("a", 9000, 3, 30000, 3), Car("b", 9000, 3, 30000, 3)}, 1, UpTo, UpTo},
      {"the only car", {Car("a", 9000, 3, 30000, 3)}, 0, AnyPrice, AnyPrice},
      {"a wreck among good cars",
       {Car("new", 100, 0, 0, 4), Car("dear", 300000, 0, 0, 4), wreck},
       2,
       NotEvenFree,
       NotEvenFree},
      {"a wreck that can reach the best third",
       {Car("new", 100, 0, 0, 4), Car("dear", 3000000, 0, 0, 4), wreck},
       2,
       NotEvenFree,
       UpTo},
      {"negative ratings",
       {Car("a", 1000, 1, 1000, 4, 50000), Car("b", 20000, 2, 5000, 4, 60000), Car("c", 500, 9, 1, 1)},
       1,
       UpTo,
       UpTo},
      // It stays the best only up to a price below $0.
      {"a negative price", {Car("a", -5000, 1, 1000, 4), Car("b", 2000, 2, 5000, 4, 4000)}, 0, UpTo, UpTo},
      {"a future model year", {future, Car("b", 25000, 1, 5000, 4), Car("c", 9000, 6, 80000, 2)}, 0, UpTo, UpTo},
      {"a damaged condition code",
       {damaged, Car("b", 6000, 4, 60000, 3), Car("c", 3000, 15, 190000, 1)},
       0,
       UpTo,
       UpTo},
      {"a car far cheaper than every other",
       {Car("a", 5, 0, 0, 4), Car("b", MaxAmount, 30, MaxMileage, 0)},
       0,
       AnyPrice,
       AnyPrice},
  };
  for (const Case& c : cases) {
    const TProject p = Rated(c.Cars);
    ExpectOfferHolds(p, c.Index, Goals[0], c.BestBuy, c.What);
    ExpectOfferHolds(p, c.Index, Goals[1], c.BestBand, c.What);
  }
}

TEST(DealOffers, ATieCountsAsTheBestBuy) {
  // Equal cars share the best rating; a cent more and the other is better.
  const TProject p = Rated({Car("a", 9000, 3, 30000, 3), Car("b", 9000, 3, 30000, 3), Car("c", 9900, 3, 30000, 3)});
  EXPECT_TRUE(IsBestBuy(p, 0));
  EXPECT_TRUE(IsBestBuy(p, 1));
  EXPECT_EQ(BestBuyOffer(p, 0).Price, 9000);
  EXPECT_EQ(BestBuyOffer(p, 1).Price, 9000);
  // The third would tie with them at their price.
  EXPECT_EQ(BestBuyOffer(p, 2).Price, 9000);
}

TEST(DealOffers, TheBandLimitsMoveWithThePrice) {
  // With the dear car at the top, lowering its price also lowers the best
  // third's limit: the offer lies below the limit the grid shows today.
  const TProject p =
      Rated({Car("cheap", 5000, 2, 20000, 4), Car("mid", 9000, 2, 20000, 4), Car("dear", 30000, 2, 20000, 4)});
  const TPriceOffer offer = BestBandOffer(p, 2);
  ASSERT_EQ(offer.Kind, TOfferKind::UpTo);
  const TProject there = AtPrice(p, 2, offer.Price);
  EXPECT_LT(there.BestBandLimit, p.BestBandLimit);
  // The dear car is the worst until it passes the mid one; from then on the
  // limit is fixed by the other two: 5000 + (9000 - 5000) / 3.
  EXPECT_NEAR(offer.Price, 5000 + 4000.0 / 3, 0.01);
}

TEST(DealOffers, ReasonsForAGoalOutOfReach) {
  const TProject p = Rated({Car("new", 100, 0, 0, 4), Car("dear", 300000, 0, 0, 4), Car("wreck", 500, 25, 300000, 0)});
  const TPriceOffer best = BestBuyOffer(p, 2);
  ASSERT_EQ(best.Kind, TOfferKind::NotEvenFree);
  EXPECT_DOUBLE_EQ(best.RatingAtZero, RateVehicle(AtPrice(p, 2, 0).Vehicles[2], ThisYear));
  EXPECT_DOUBLE_EQ(best.GoalAtZero, p.Vehicles[0].Rating);
  const TPriceOffer band = BestBandOffer(p, 2);
  EXPECT_DOUBLE_EQ(band.GoalAtZero, AtPrice(p, 2, 0).BestBandLimit);
  EXPECT_GT(band.RatingAtZero, band.GoalAtZero);
}

namespace {

std::string Trimmed(const std::string& s) { return s.substr(std::min(s.find_first_not_of(' '), s.size())); }

// The value of the first line whose label starts with `label`.
const TDealLine& LineOf(const std::vector<TDealLine>& lines, const std::string& label) {
  const auto it =
      std::find_if(lines.begin(), lines.end(), [&](const TDealLine& l) { return l.Label.starts_with(label); });
  if (it == lines.end()) throw std::logic_error("no line " + label);
  return *it;
}

// A money or units text read back, in millionths (the most decimals shown).
long long Millionths(const std::string& text) {
  std::string number = text.starts_with("$") ? text.substr(1) : text;
  number = number.substr(0, number.find(' '));
  const std::optional<double> value = ParseDecimalText(number);
  if (!value) throw std::logic_error("no number in " + text);
  return std::llround(*value * 1e6);
}

// 100 cars as people enter them: whole-cent prices and accessories, any
// age, mileage and condition, now and then a code from a damaged file.
TProject RandomProject(unsigned seed) {
  std::mt19937 random(seed);
  auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  std::vector<TVehicleRecord> cars;
  for (int i = 0; i < MaxVehicles; ++i) {
    TVehicleRecord r = Car("car", pick(0, 6'000'000) / 100.0, pick(-3, 40), pick(0, 400'000), 0);
    for (std::int32_t* code : {&r.Tires, &r.Body, &r.Engine, &r.Drivetrain, &r.Reliability})
      *code = pick(0, 40) == 0 ? pick(5, 9) : pick(0, 4);
    for (TAccessory& a : r.Accessories) a.Value = pick(0, 3) == 0 ? pick(-20'000, 200'000) / 100.0 : 0;
    cars.push_back(r);
  }
  return Rated(cars);
}

}  // namespace

TEST(DealText, TheBreakdownAddsUpToTheGridsRating) {
  for (auto [decimal, thousand] : {std::pair{'.', ','}, std::pair{',', '.'}}) {
    Separators separators(decimal, thousand);
    const TProject p = RandomProject(20240601);
    for (int i = 0; i < p.VehicleCount; ++i) {
      SCOPED_TRACE("car " + std::to_string(i + 1));
      const std::vector<TDealLine> lines = DealLines(p, i);
      // The rating the pane ends with is the grid's, to the character.
      EXPECT_EQ(LineOf(lines, "Rating: ").Value, Trimmed(EvalGridCellText(p, 5, i + 1)));
      EXPECT_EQ(LineOf(lines, "Rating").Value, Trimmed(EvalGridCellText(p, 5, i + 1)) + " a unit");
      // The units and the cost add up as shown, and divide to the rating.
      EXPECT_EQ(Millionths(LineOf(lines, "Age").Value) + Millionths(LineOf(lines, "Mileage").Value),
                Millionths(LineOf(lines, "Units of value left").Value));
      const TRatingBreakdown b = BreakDownRating(p.Vehicles[i], ThisYear);
      const double parts[] = {b.Price,         b.TiresPenalty,      b.BodyPenalty,
                              b.EnginePenalty, b.DrivetrainPenalty, b.ReliabilityPenalty,
                              -b.Accessories};
      long long cost = 0;
      int place = 0;
      for (const char* part : {"Asking price", "Tires", "Body", "Engine", "Drivetrain", "Reliability", "Accessories"}) {
        const long long shown = Millionths(LineOf(lines, part).Value);
        cost += shown;
        // Each part within a cent of what it is, and exact where it is whole cents.
        const double exact = parts[place++] * 1e6;
        EXPECT_LE(std::abs(double(shown) - exact), 10'000 + 1e-6 * std::abs(exact)) << part;
        if (std::fmod(std::abs(exact), 10'000) == 0) {
          EXPECT_EQ(double(shown), exact) << part;
        }
      }
      const std::string shownCost = LineOf(lines, "Effective cost").Value;
      EXPECT_EQ(cost, Millionths(shownCost));
      const std::string shownUnits = LineOf(lines, "Units").Value;
      EXPECT_EQ(LineOf(lines, "Rating: ").Label, "Rating: " + shownCost + " \xF7 " + shownUnits);
      EXPECT_EQ(MoneyText(double(Millionths(shownCost)) / double(Millionths(shownUnits)), 2),
                LineOf(lines, "Rating: ").Value);
      EXPECT_EQ(b.Rating, p.Vehicles[i].Rating);
    }
  }
}

// Every amount the pane writes, in its labels and its values: "$", a minus
// sign after it for a negative amount as the grid writes it, digits, the
// decimal separator and exactly two decimals.
TEST(DealText, OneMoneyFormatThroughout) {
  for (auto [decimal, thousand] : {std::pair{'.', ','}, std::pair{',', '.'}}) {
    Separators separators(decimal, thousand);
    const std::regex amount(std::string(R"(\$(-?)(\d+)(.?)(\d*))"));
    const std::string point(1, decimal);
    const TProject p = RandomProject(20240613);
    int negatives = 0;
    for (int i = 0; i < p.VehicleCount; ++i)
      for (const TDealLine& line : DealLines(p, i))
        for (const std::string& text : {line.Label, line.Value})
          for (auto m = std::sregex_iterator(text.begin(), text.end(), amount); m != std::sregex_iterator(); ++m) {
            SCOPED_TRACE(text);
            EXPECT_EQ((*m)[3].str(), point);
            EXPECT_EQ((*m)[4].length(), 2);
            negatives += (*m)[1].length() > 0;
          }
    EXPECT_GT(negatives, 0);
  }
}

TEST(DealText, TheWorkedExample) {
  const TProject p = Rated({Car("Blue sedan", 10000, 5, 50000, 2), Car("Red coupe", 9000, 5, 50000, 2),
                            Car("Grey van", 11000, 5, 50000, 2)});
  const std::vector<TDealLine> lines = DealLines(p, 0);
  using enum TDealLineKind;
  const std::vector<TDealLine> breakdown = {
      {Heading, "How the rating is made", ""},
      {Item, "Age: 5 years, factor 0.57", "8.55 units"},
      {Item, "Mileage: 50000, factor 0.44", "6.60 units"},
      {Total, "Units of value left", "15.15 units"},
      {Item, "Asking price", "$10000.00"},
      {Item, "Tires: 50% left", "$100.00"},
      {Item, "Body: Average", "$500.00"},
      {Item, "Engine: Average", "$500.00"},
      {Item, "Drivetrain: Average", "$500.00"},
      {Item, "Reliability: Average, $3000.00 \xF7 8.55 units of age", "$350.88"},
      {Item, "Accessories (credit)", "$0.00"},
      {Total, "Effective cost", "$11950.88"},
      {Total, "Rating: $11950.88 \xF7 15.15 units", "$788.84"},
  };
  const auto first = std::find(lines.begin(), lines.end(), breakdown[0]);
  ASSERT_NE(first, lines.end());
  EXPECT_EQ(std::vector<TDealLine>(first, first + breakdown.size()), breakdown);
  EXPECT_EQ(lines[0], (TDealLine{Title, "Blue sedan", ""}));
  EXPECT_EQ(LineOf(lines, "Band").Value, "Average (middle third)");
  EXPECT_EQ(LineOf(lines, "Place").Value, "2nd of 3");
  // Equal to the red coupe at its price: a tie is a best buy.
  EXPECT_EQ(LineOf(lines, "Best buy at").Label, "Best buy at $9000.00 or less");
  EXPECT_EQ(LineOf(lines, "Best buy at").Value, "save $1000.00");
  EXPECT_EQ(LineOf(DealLines(p, 1), "Place").Value, "1st of 3: the best buy");
  EXPECT_EQ(LineOf(DealLines(p, 1), "Stays the best buy up to").Label, "Stays the best buy up to $10000.00");
  EXPECT_EQ(LineOf(DealLines(p, 1), "Stays the best buy up to").Value, "$1000.00 to spare");

  Separators comma(',', '.');
  EXPECT_EQ(LineOf(DealLines(p, 0), "Rating: ").Value, "$788,84");
}

// The same car in kilometres and euros: the same figures, the mileage in
// the unit shown and every amount with the symbol.
TEST(DealText, TheWorkedExampleInKilometresAndEuros) {
  const TProject p = Rated({Car("Blue sedan", 10000, 5, 50000, 2), Car("Red coupe", 9000, 5, 50000, 2),
                            Car("Grey van", 11000, 5, 50000, 2)});
  const TShownUnits euro(TDistanceUnit::Kilometres, EuroAfter);
  Separators comma(',', '.');
  const std::vector<TDealLine> lines = DealLines(p, 0);
  EXPECT_EQ(LineOf(lines, "Mileage").Label, "Mileage (km): 80467, factor 0,44");
  EXPECT_EQ(LineOf(lines, "Mileage").Value, "6,60 units");
  EXPECT_EQ(LineOf(lines, "Rating: ").Label, "Rating: 11950,88\xA0\x80 \xF7 15,15 units");
  EXPECT_EQ(LineOf(lines, "Rating: ").Value, "788,84\xA0\x80");
  EXPECT_EQ(LineOf(lines, "Best buy at").Label, "Best buy at 9000,00\xA0\x80 or less");
}

TEST(DealText, WhatTheOddCasesSay) {
  TVehicleRecord odd = Car("Odd one", 8000, 0, -500, 3);
  odd.Year = ThisYear + 2;
  odd.Body = 7;
  odd.Tires = -1;
  const TProject p =
      Rated({odd, Car("Twin", 9000, 3, 30000, 3), Car("Twin", 9000, 3, 30000, 3), Car("Wreck", 500, 25, 300000, 0)});
  const std::vector<TDealLine> lines = DealLines(p, 0);
  EXPECT_EQ(LineOf(lines, "Age").Label, "Age: a 2028 model, rated as new, factor 1.00");
  EXPECT_EQ(LineOf(lines, "Mileage").Label, "Mileage: -500, rated as unused, factor 1.00");
  EXPECT_EQ(LineOf(lines, "Tires").Label, "Tires: unknown code -1, rated as Poor");
  EXPECT_EQ(LineOf(lines, "Body").Label, "Body: unknown code 7, rated as Poor");
  EXPECT_EQ(LineOf(DealLines(p, 1), "Place").Value, "2nd of 4, tied with 1 other");

  const std::vector<TDealLine> wreck = DealLines(p, 3);
  EXPECT_TRUE(LineOf(wreck, "Even free, it would not be the best buy: its penalties less accessories, $").Kind ==
              TDealLineKind::Note);
  EXPECT_EQ(LineOf(wreck, "Band").Value, "Worst third");

  const std::vector<TDealLine> fresh = DealLines(Rated({Car("New", 100, 0, 0, 4), odd}), 0);
  EXPECT_EQ(LineOf(fresh, "Age").Label, "Age: this year's model, factor 1.00");
  EXPECT_EQ(LineOf(fresh, "Reliability").Label, "Reliability: Excellent");
  EXPECT_EQ(LineOf(fresh, "Reliability").Value, "$0.00");

  const std::vector<TDealLine> only = DealLines(Rated({odd}), 0);
  EXPECT_EQ(only.back().Label,
            "It is the only car of the project, so it is the best buy at any price. Add the other cars you are "
            "looking at to compare them.");
}

TEST(DealText, NoCarOnTheRow) {
  const TProject empty = Rated({});
  EXPECT_EQ(DealLines(empty, 0)[0].Label, "No car on this row");
  EXPECT_TRUE(DealLines(empty, 0)[1].Label.starts_with("Click Add Vehicle"));
  const TProject two = Rated({Car("a", 1, 1, 1, 1), Car("b", 2, 2, 2, 2)});
  EXPECT_TRUE(DealLines(two, 2)[1].Label.starts_with("Click a car in the list"));
  EXPECT_EQ(DealLines(two, -1)[0].Label, "No car on this row");
}

TEST(DealText, PlainTextKeepsLabelsAndValuesApart) {
  const std::vector<TDealLine> lines = {{TDealLineKind::Title, "Blue sedan", ""},
                                        {TDealLineKind::Item, "Rating", "$788.84 a unit"},
                                        {TDealLineKind::Heading, "What to offer", ""},
                                        {TDealLineKind::Note, "Stays the best buy at any price.", ""}};
  EXPECT_EQ(DealPlainText(lines),
            "Blue sedan\nRating\t$788.84 a unit\n\nWhat to offer\nStays the best buy at any price.\n");
}

/*
 * Checks how price, age, mileage, condition codes and accessories become one rating, where lower
 * is better, and how a project splits its ratings into a best, average and worst band. Vehicle
 * builds a record from a few numbers, ProjectOf puts records into a project with a fixed date and
 * rates them, and Descriptions reads back the order of the rows in use. Deleting does not rate
 * anew, so RecalcRatings must run again before the extremes fit the remaining cars. The last tests
 * go to the limits of the allowed values and past them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/Project.h"
#include "core/Rating.h"
#include "core/ValueLimits.h"

namespace {

// The same year serves Vehicle, the project's date and the direct calls of RateVehicle, so an age
// given to Vehicle is the age that gets rated.
constexpr int ThisYear = 2026;

// One code sets all five conditions, and only the first accessory gets a value; a test that needs
// more changes the record afterwards.
TVehicleRecord Vehicle(double price, int age, double mileage, int code, double accessory = 0,
                       std::string description = "") {
  TVehicleRecord r;
  r.Description = std::move(description);
  r.Year = ThisYear - age;
  r.Price = price;
  r.Mileage = mileage;
  r.Tires = r.Body = r.Engine = r.Drivetrain = r.Reliability = code;
  r.Accessories[0].Value = accessory;
  return r;
}

TProject ProjectOf(std::initializer_list<TVehicleRecord> records) {
  TProject p;
  p.Today = [] { return TDate{ThisYear, 6, 1}; };
  for (const TVehicleRecord& r : records) p.AppendVehicle(r);
  // Rated once after the last record, since the extremes and band limits depend on the whole set.
  // The date is set before this because the ages need it.
  p.RecalcRatings();
  return p;
}

std::vector<std::string> Descriptions(const TProject& p) {
  std::vector<std::string> out;
  // Slots past VehicleCount may still hold old records, so they are left out.
  for (int i = 0; i < p.VehicleCount; ++i) out.push_back(p.Vehicles[i].Description);
  return out;
}

}  // namespace

TEST(Rating, WorkedExamples) {
  struct Case {
    TVehicleRecord Record;
    double Expected;
  };
  // The first cost is the price, 100 for tires, three times 500, and 3000 / 8.55 for reliability,
  // which is divided by the age units 15 x 0.57. The third has every penalty in full, 200 + 3000 +
  // 6000 / 1.05, less 500 of accessories, over 15 x 0.07 + 15 x 0.10 = 2.55 units.
  const Case cases[] = {
      {Vehicle(10000, 5, 50000, 2), (10000 + 100 + 500 + 500 + 500 + 3000 / 8.55) / 15.15},
      {Vehicle(10000, 0, 0, 4), 10000.0 / 30},
      {Vehicle(2000, 25, 250000, 0, 500), (2000 + 200 + 3000 + 6000 / 1.05 - 500) / 2.55},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(RateVehicle(c.Record, ThisYear), c.Expected);
  // Fixed decimals beside the formulas, so a slip made in both the formula and the code still
  // shows.
  EXPECT_NEAR(RateVehicle(cases[0].Record, ThisYear), 788.8367, 1e-4);
  EXPECT_NEAR(RateVehicle(cases[2].Record, ThisYear), 4084.0336, 1e-4);
}

TEST(Rating, FactorTableBoundaries) {
  // A step begins at its round number: 9999.99 miles still give 1.00, 10000 give 0.98. Past the
  // end the last factor holds, and below zero a car counts as new.
  const std::pair<double, double> mileage[] = {{0, 1.00},      {9999.99, 1.00}, {10000, 0.98}, {49999, 0.56},
                                               {209999, 0.11}, {210000, 0.10},  {1e9, 0.10},   {-5000, 1.00},
                                               {-10000, 1.00}, {-1e9, 1.00}};
  for (auto [m, f] : mileage) EXPECT_EQ(MileageFactor(m), f) << m;
  const std::pair<double, double> age[] = {{0, 1.00}, {5, 0.57}, {19, 0.07}, {20, 0.07}, {75, 0.07}, {-3, 1.00}};
  for (auto [a, f] : age) EXPECT_EQ(AgeFactor(a), f) << a;
  // A higher code means a better condition and a smaller penalty. A code outside 0 to 4 gets the
  // full penalty, like code 0.
  const std::pair<int, double> condition[] = {{0, 1.0}, {1, 0.75}, {2, 0.5}, {3, 0.25}, {4, 0.0}, {5, 1.0}, {-1, 1.0}};
  for (auto [c, f] : condition) EXPECT_EQ(ConditionFactor(c), f) << c;
}

TEST(Rating, FutureModelYearRatesAsNew) {
  TVehicleRecord r = Vehicle(10000, 0, 0, 4);
  const double asNew = RateVehicle(r, ThisYear);
  r.Year = 2050;
  EXPECT_DOUBLE_EQ(RateVehicle(r, ThisYear), asNew);
}

TEST(RecalcRatings, ExtremesAndBands) {
  // A single car is both best and worst. The spread is 0, so both limits fall on its rating, and
  // the tie goes to the best band.
  TProject one = ProjectOf({Vehicle(5000, 3, 40000, 3)});
  EXPECT_EQ(one.BestRating, one.WorstRating);
  EXPECT_EQ(one.BestBandLimit, one.Vehicles[0].Rating);
  EXPECT_EQ(one.WorstBandLimit, one.Vehicles[0].Rating);
  EXPECT_EQ(BandOf(one.Vehicles[0].Rating, one.BestBandLimit, one.WorstBandLimit), TRatingBand::Best);

  TProject two = ProjectOf({Vehicle(9000, 3, 40000, 3), Vehicle(4000, 3, 40000, 3)});
  EXPECT_EQ(two.BestRating, two.Vehicles[1].Rating);
  EXPECT_EQ(two.WorstRating, two.Vehicles[0].Rating);
  EXPECT_EQ(BandOf(two.Vehicles[1].Rating, two.BestBandLimit, two.WorstBandLimit), TRatingBand::Best);
  EXPECT_EQ(BandOf(two.Vehicles[0].Rating, two.BestBandLimit, two.WorstBandLimit), TRatingBand::Worst);

  // Accessories worth more than the car give a negative rating, the best.
  TProject negative = ProjectOf({Vehicle(1000, 1, 1000, 4, 5000), Vehicle(4000, 3, 40000, 3)});
  EXPECT_LT(negative.Vehicles[0].Rating, 0);
  EXPECT_EQ(negative.BestRating, negative.Vehicles[0].Rating);
}

TEST(RecalcRatings, BandLimitTies) {
  // Limits 10 + 30/3 = 20 and 40 - 10 = 30.
  struct Case {
    double Rating;
    TRatingBand Band;
  };
  const Case cases[] = {{10, TRatingBand::Best},
                        {20, TRatingBand::Best},
                        {20.0001, TRatingBand::Average},
                        {30, TRatingBand::Worst},
                        {40, TRatingBand::Worst}};
  for (const Case& c : cases) EXPECT_EQ(BandOf(c.Rating, 20, 30), c.Band) << c.Rating;
  // Equal limits: on both, best wins.
  EXPECT_EQ(BandOf(7, 7, 7), TRatingBand::Best);
}

TEST(RecalcRatings, StaleStoredRatingsAreReplaced) {
  TProject p = ProjectOf({Vehicle(10000, 5, 50000, 2)});
  p.Vehicles[0].Rating = -1;
  p.RecalcRatings();
  EXPECT_NEAR(p.Vehicles[0].Rating, 788.8367, 1e-4);
}

// Rating anew and the modified flag are the project document's
// (projectdocument_test): the table operation only closes the gap.
TEST(DeleteVehicle, ClosesTheGapAndLeavesTheRest) {
  TProject p =
      ProjectOf({Vehicle(9000, 3, 1, 3, 0, "a"), Vehicle(4000, 3, 1, 3, 0, "b"), Vehicle(6000, 3, 1, 3, 0, "c")});
  // A copy taken before the deletion. Car "a" has the highest price and so the worst rating; that
  // WorstRating survives its removal shows that nothing is rated anew.
  const TVehicleTable before = p.Table();
  p.DeleteVehicle(0);
  EXPECT_EQ(Descriptions(p), (std::vector<std::string>{"b", "c"}));
  EXPECT_FALSE(p.ProjectModified);
  EXPECT_EQ(p.WorstRating, before.WorstRating);
  // The slot that fell out of use keeps a copy of the last record.
  EXPECT_EQ(p.Vehicles[2].Description, "c");

  // Now the last row goes: nothing has to move up, and "b" must equal its old record in every
  // field.
  p.DeleteVehicle(1);
  EXPECT_EQ(Descriptions(p), (std::vector<std::string>{"b"}));
  EXPECT_EQ(p.Vehicles[0], before.Vehicles[1]);
}

TEST(Project, AppendStopsAtTheHundredthRecord) {
  TProject p;
  for (int i = 0; i < MaxVehicles; ++i) ASSERT_TRUE(p.AppendVehicle(Vehicle(1000 + i, 1, 1, 2)));
  EXPECT_TRUE(p.IsFull());
  EXPECT_FALSE(p.AppendVehicle(Vehicle(1, 1, 1, 2)));
  EXPECT_EQ(p.VehicleCount, MaxVehicles);
}

TEST(Project, ResetKeepsRecordsButUsesNone) {
  TProject p = ProjectOf({Vehicle(9000, 3, 1, 3, 0, "a")});
  // Reset only sets the count to 0, so code reading the table has to go by VehicleCount and not by
  // what a slot contains.
  p.ResetProject();
  EXPECT_EQ(p.VehicleCount, 0);
  EXPECT_EQ(p.Vehicles[0].Description, "a");
}

TEST(SortByRating, OrdersByAscendingRating) {
  TProject p = ProjectOf({Vehicle(9000, 3, 1, 3, 0, "c"), Vehicle(3000, 3, 1, 3, 0, "a"),
                          Vehicle(6000, 3, 1, 3, 0, "b"), Vehicle(1000, 1, 1, 4, 5000, "neg")});
  const double best = p.BestRating;
  // Both bounds are inclusive, so the last row is VehicleCount - 1, which becomes -1 for an empty
  // project.
  p.SortByRating(0, p.VehicleCount - 1);
  EXPECT_EQ(Descriptions(p), (std::vector<std::string>{"neg", "a", "b", "c"}));
  EXPECT_EQ(p.BestRating, best);
  p.SortByRating(0, -1);  // an empty project: nothing moves
  EXPECT_EQ(Descriptions(p), (std::vector<std::string>{"neg", "a", "b", "c"}));
}

TEST(SortByRating, EqualRatingsMayTradePlaces) {
  // The quicksort is not stable: two equal ratings are exchanged.
  TProject p = ProjectOf({Vehicle(5000, 3, 1, 3, 0, "first"), Vehicle(5000, 3, 1, 3, 0, "second")});
  p.SortByRating(0, 1);
  EXPECT_EQ(Descriptions(p), (std::vector<std::string>{"second", "first"}));
}

TEST(RecalcRatings, AnEmptyProjectHasNoStartValuesLeft) {
  TProject p = ProjectOf({Vehicle(5000, 3, 40000, 3)});
  p.DeleteVehicle(0);
  p.RecalcRatings();
  for (double v : {p.BestRating, p.WorstRating, p.BestBandLimit, p.WorstBandLimit}) EXPECT_EQ(v, 0.0);
  TProject fresh;  // no clock is needed to rate nothing
  fresh.BestRating = 5;
  fresh.RecalcRatings();
  EXPECT_EQ(fresh.BestRating, 0.0);
}

TEST(RecalcRatings, TheFurthestRatingsAreReachedAtTheLimits) {
  // Every amount at its limit, every penalty in full, the fewest units.
  TVehicleRecord dearest = Vehicle(MaxAmount, 30, MaxMileage, 0);
  for (TAccessory& a : dearest.Accessories) a.Value = -MaxAmount;
  TVehicleRecord cheapest = Vehicle(-MaxAmount, 30, MaxMileage, 4);
  for (TAccessory& a : cheapest.Accessories) a.Value = MaxAmount;
  TProject p = ProjectOf({Vehicle(10000, 5, 50000, 2), dearest, cheapest});
  EXPECT_DOUBLE_EQ(p.WorstRating, RatingBound());
  EXPECT_DOUBLE_EQ(p.BestRating, -4 * MaxAmount / 2.55);
  EXPECT_NEAR(RatingBound(), 1568630946.78, 0.01);
  // The widest spread still splits into thirds.
  const double third = (p.WorstRating - p.BestRating) / 3;
  EXPECT_DOUBLE_EQ(p.BestBandLimit, p.BestRating + third);
  EXPECT_DOUBLE_EQ(p.WorstBandLimit, p.WorstRating - third);
  EXPECT_EQ(BandOf(p.Vehicles[0].Rating, p.BestBandLimit, p.WorstBandLimit), TRatingBand::Average);
  EXPECT_EQ(BandOf(p.Vehicles[1].Rating, p.BestBandLimit, p.WorstBandLimit), TRatingBand::Worst);
  EXPECT_EQ(BandOf(p.Vehicles[2].Rating, p.BestBandLimit, p.WorstBandLimit), TRatingBand::Best);
}

TEST(RecalcRatings, ValuesPastTheLimitsNeverGiveAnEndlessRating) {
  // Neither the wizard nor a file lets these in; the project stays finite
  // should one get there all the same.
  const double huge = std::numeric_limits<double>::max();
  TVehicleRecord sumOverflows = Vehicle(10000, 5, 50000, 2);
  // Each value fits a double, but three of them add up to 3e308, past the largest of about
  // 1.8e308.
  for (TAccessory& a : sumOverflows.Accessories) a.Value = 1e308;
  TVehicleRecord differenceOverflows = Vehicle(huge, 30, 1e9, 0);
  // Taking away -huge doubles the price and overflows. In the next car infinity meets minus
  // infinity, which gives no number at all.
  differenceOverflows.Accessories[0].Value = -huge;
  TVehicleRecord noNumber = Vehicle(std::nan(""), 5, std::nan(""), 2);
  noNumber.Accessories[1].Value = std::numeric_limits<double>::infinity();
  noNumber.Accessories[2].Value = -std::numeric_limits<double>::infinity();
  TProject p = ProjectOf({Vehicle(10000, 5, 50000, 2), sumOverflows, differenceOverflows, noNumber});
  for (int i = 0; i < p.VehicleCount; ++i) {
    EXPECT_TRUE(std::isfinite(p.Vehicles[i].Rating)) << i;
    EXPECT_LE(std::fabs(p.Vehicles[i].Rating), RatingBound()) << i;
  }
  for (double v : {p.BestRating, p.WorstRating, p.BestBandLimit, p.WorstBandLimit}) {
    EXPECT_TRUE(std::isfinite(v));
    EXPECT_LE(std::fabs(v), RatingBound());
  }
  EXPECT_LT(p.BestRating, p.WorstRating);
}

TEST(ValueLimits, TheFirstValueThatCannotBeRatedIsFound) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(FindUnratableValue(Vehicle(10000, 5, 50000, 2)), std::nullopt);
  // Both limits belong to the allowed range, below zero as well as above.
  TVehicleRecord r = Vehicle(-MaxAmount, 5, -MaxMileage, 2, MaxAmount);
  EXPECT_EQ(FindUnratableValue(r), std::nullopt);  // right on the limits
  // From here each step spoils a field that is looked at earlier and leaves the later ones
  // spoiled, so the answers show the order: price, mileage, then the accessories by index. The
  // index is 0 for the other fields.
  r.Accessories[2].Value = -inf;
  EXPECT_EQ(FindUnratableValue(r), (TUnratableValue{TRatedField::AccessoryValue, 2, TValueFault::NotFinite}));
  // The smallest double above the limit already counts as out of range.
  r.Accessories[1].Value = std::nextafter(MaxAmount, inf);
  EXPECT_EQ(FindUnratableValue(r), (TUnratableValue{TRatedField::AccessoryValue, 1, TValueFault::OutOfRange}));
  r.Mileage = std::nan("");
  EXPECT_EQ(FindUnratableValue(r), (TUnratableValue{TRatedField::Mileage, 0, TValueFault::NotANumber}));
  r.Price = -MaxAmount - 1;
  EXPECT_EQ(FindUnratableValue(r), (TUnratableValue{TRatedField::Price, 0, TValueFault::OutOfRange}));
  EXPECT_EQ(AllowedRangeText(TRatedField::Price), "$-1,000,000,000 and $1,000,000,000");
  EXPECT_EQ(AllowedRangeText(TRatedField::Mileage), "-100,000,000 and 100,000,000");
}

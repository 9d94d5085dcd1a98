// The cost of ownership against cases worked by hand, the VIN check, and
// the details file: written, read back, matched to cars that moved, and
// refused with a clear reason when damaged.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/Json.h"
#include "core/Ownership.h"
#include "core/OwnershipText.h"
#include "core/Project.h"
#include "core/Rating.h"
#include "core/Sidecar.h"
#include "core/Texts.h"
#include "core/Vin.h"

namespace {

// No test reads the real date. This year is passed to the cost functions or handed to a project
// through Today, so ages and factors stay the same whenever the tests run.
constexpr int ThisYear = 2024;

// The rating's worked example: price 10000, age 5, mileage 50000, every
// code 2, no accessories: rating 788.8368, 15.15 units.
TVehicleRecord Example() {
  // The 15.15 units are 15 x 0.57 for age 5 plus 15 x 0.44 for 50000 miles. The details are left
  // untouched, so a test starts without fuel use or running costs and adds just what it needs.
  TVehicleRecord r;
  r.Year = ThisYear - 5;
  r.Price = 10000;
  r.Mileage = 50000;
  r.Tires = r.Body = r.Engine = r.Drivetrain = r.Reliability = 2;
  return r;
}

// Leaving out the fuel price or the loan means "not given", which differs from a price or rate of
// 0: the cost then has no fuel figure, and no interest is counted.
TOwnershipAssumptions Assumptions(int years, double milesPerYear, std::optional<double> fuelPrice = std::nullopt,
                                  std::optional<TLoan> loan = std::nullopt) {
  TOwnershipAssumptions a;
  a.Years = years;
  a.MilesPerYear = milesPerYear;
  a.FuelPricePerGallon = fuelPrice;
  a.Loan = loan;
  return a;
}

}  // namespace

// Each case is worked by hand in its comment; the expected figures are the
// hand's, not the code's.
TEST(OwnershipCost, HandWorkedCases) {
  struct Case {
    const char* Name;
    TVehicleRecord Vehicle;
    TOwnershipAssumptions Assumptions;
    TDistanceUnit Unit;
    // UnitsThen is what is left at the end of the years; the depreciation is today's rating times
    // the units lost. Total adds fuel, interest and running costs, and PerDistance divides it by
    // the whole distance in the case's Unit.
    double UnitsThen, Depreciation, Fuel, Interest, Total, PerDistance;
    // True where the fuel figure must be absent. A Fuel of 0 alone could not tell fuel left out
    // from fuel that costs nothing.
    bool FuelLeftOut;
  };
  TVehicleRecord running = Example();
  running.Details.MilesPerGallon = 30;
  running.Details.InsurancePerYear = 1000;
  running.Details.FeesPerYear = 200;
  running.Details.UpkeepPerYear = 500;
  TVehicleRecord noPrice = Example();
  noPrice.Details.MilesPerGallon = 30;
  // Accessories worth 5000 on a car of 1000 in new condition: cost -4000,
  // rating -4000 / 15.15 = -264.0264.
  TVehicleRecord negative = Example();
  negative.Price = 1000;
  // Code 4 carries no penalty, so the cost is just 1000 - 5000. The example's code 2 would add
  // penalties to it.
  negative.Tires = negative.Body = negative.Engine = negative.Drivetrain = negative.Reliability = 4;
  negative.Accessories[0].Value = 5000;
  // 8 L/100 km is 235.2146 / 8 = 29.40 mpg; 1.80 a litre is 6.8137 a gallon.
  TVehicleRecord metric = Example();
  // The exact constants matter: the rounded 29.40 would move the fuel of 11520 by about 0.7, far
  // beyond the 1e-6 allowed below.
  metric.Details.MilesPerGallon = 100 * LitresPerGallon / KilometresPerMile / 8;
  // Assumptions hold miles and gallons, so the metric figures are converted here: 20000 km a year
  // become 12427.42 miles.
  TOwnershipAssumptions metricAssumptions = Assumptions(4, 20000 / KilometresPerMile, 1.80 * LitresPerGallon);
  // Age 18 (factor 0.08) and 200000 miles (0.11): 2.85 units; five years
  // on, age 23 and 275000 miles lie past both tables' ends: 0.07 and 0.10,
  // 2.55 units. Cost 3000 + 100 + 1500 + 3000 / 1.2 = 7100, rating 2491.228.
  TVehicleRecord old = Example();
  old.Price = 3000;
  // The car starts inside both tables and ends past them. Each factor drops by 0.01, so 15 x 0.01
  // + 15 x 0.01 = 0.30 units are lost, the figure the expected depreciation is multiplied by.
  old.Year = ThisYear - 18;
  old.Mileage = 200000;
  const Case cases[] = {
      // Then: age 10 (0.25 x 15 = 3.75) and 125000 miles (0.20 x 15 = 3.00):
      // 6.75 units; 788.8368 x (15.15 - 6.75) = 6626.2289.
      {"worked example", Example(), Assumptions(5, 15000), TDistanceUnit::Miles, 6.75, 6626.2289, 0, 0, 6626.2289,
       6626.2289 / 75000, true},
      // Fuel 5 x 15000 / 30 x 3.60 = 9000; 5 x (1000 + 200 + 500) = 8500.
      {"no loan", running, Assumptions(5, 15000, 3.60), TDistanceUnit::Miles, 6.75, 6626.2289, 9000, 0, 24126.2289,
       24126.2289 / 75000, false},
      // 10000 at 1 % a month over 24 months: 470.7347 a month, all 24 paid
      // within the 5 years: 24 x 470.7347 - 10000 = 1297.6333.
      {"loan shorter than the years", Example(), Assumptions(5, 15000, std::nullopt, TLoan{0, 12, 24}),
       TDistanceUnit::Miles, 6.75, 6626.2289, 0, 1297.6333, 7923.8623, 7923.8623 / 75000, true},
      // 8000 (20 % down) at 0.5 % a month over 84 months: 116.8684 a month;
      // after 60 payments 2636.8869 is still owed, so the 60 paid
      // 7012.1062 - (8000 - 2636.8869) = 1648.9930 in interest.
      {"loan longer than the years", Example(), Assumptions(5, 15000, std::nullopt, TLoan{20, 6, 84}),
       TDistanceUnit::Miles, 6.75, 6626.2289, 0, 1648.9930, 8275.2220, 8275.2220 / 75000, true},
      // A fuel use but no fuel price: fuel is left out, nothing else changes.
      {"no fuel price", noPrice, Assumptions(5, 15000), TDistanceUnit::Miles, 6.75, 6626.2289, 0, 0, 6626.2289,
       6626.2289 / 75000, true},
      // -264.0264 x 8.40 = -2217.8218: a car worth less than nothing gains.
      {"negative rating", negative, Assumptions(5, 15000), TDistanceUnit::Miles, 6.75, -2217.8218, 0, 0, -2217.8218,
       -2217.8218 / 75000, true},
      // Four years of 20000 km: age 9 (0.30 x 15 = 4.5) and 50000 + 49710 =
      // 99710 miles (0.25 x 15 = 3.75): 8.25; 788.8368 x 6.90 = 5442.9738.
      // Fuel 4 x 20000 / 100 x 8 x 1.80 = 11520; a km costs 16962.9738 / 80000.
      {"kilometres", metric, metricAssumptions, TDistanceUnit::Kilometres, 8.25, 5442.9738, 11520, 0, 16962.9738,
       16962.9738 / 80000, false},
      {"past the tables' ends", old, Assumptions(5, 15000), TDistanceUnit::Miles, 2.55, 2491.2281 * 0.30, 0, 0,
       747.3684, 747.3684 / 75000, true},
  };
  for (const Case& c : cases) {
    // All cases run through the same lines, so the name is what tells which one failed.
    SCOPED_TRACE(c.Name);
    const TOwnershipCost cost = OwnershipCost(c.Vehicle, c.Assumptions, ThisYear, c.Unit);
    EXPECT_NEAR(cost.UnitsThen, c.UnitsThen, 1e-9);
    EXPECT_NEAR(cost.Depreciation, c.Depreciation, 1e-3);
    // Whether there is a fuel figure is checked first; value_or(0) then lets one line compare both
    // kinds of case.
    EXPECT_EQ(!cost.Fuel.has_value(), c.FuelLeftOut);
    EXPECT_NEAR(cost.Fuel.value_or(0), c.Fuel, 1e-6);
    EXPECT_NEAR(cost.Interest, c.Interest, 1e-3);
    EXPECT_NEAR(cost.Total, c.Total, 1e-3);
    // The total is spread evenly over the years, however long the loan runs: 6626.2289 over five
    // years is 1325.2458 a year.
    EXPECT_NEAR(cost.PerYear, c.Total / c.Assumptions.Years, 1e-3);
    // ASSERT ends the test here, so the next line never reads an empty optional. The tolerance
    // there is finer because a mile costs little: 6626.2289 / 75000 = 0.0883.
    ASSERT_TRUE(cost.PerDistance);
    EXPECT_NEAR(*cost.PerDistance, c.PerDistance, 1e-7);
  }
}

TEST(OwnershipCost, ItsUnitsNowAreTheRatingsAndItsAgeComesFromTheYearGiven) {
  const TOwnershipCost now = OwnershipCost(Example(), Assumptions(5, 15000), ThisYear, TDistanceUnit::Miles);
  const TRatingBreakdown rating = BreakDownRating(Example(), ThisYear);
  // Compared exactly, not nearly: the two results must agree to the last bit, or one car could
  // show two different ratings.
  EXPECT_EQ(now.UnitsNow, rating.Units);
  EXPECT_EQ(now.Rating, rating.Rating);
  // A year later the car is a year older now and five years on.
  const TOwnershipCost later = OwnershipCost(Example(), Assumptions(5, 15000), ThisYear + 1, TDistanceUnit::Miles);
  // The model year is 2019 and the year given 2025: 6 years old now, 11 after five more. Age 6
  // lowers the age factor from 0.57 to 0.48, while 50000 miles keep theirs at 0.44.
  EXPECT_EQ(later.AgeThen, 11);
  EXPECT_NEAR(later.UnitsNow, 15 * 0.48 + 15 * 0.44, 1e-12);
  // A model year after this one counts as new now and later.
  TVehicleRecord future = Example();
  // Model year 2027 still lies ahead two years after 2024, so the age is 0 at both ends. With no
  // miles added the mileage factor stays too, and no units are lost.
  future.Year = ThisYear + 3;
  const TOwnershipCost early = OwnershipCost(future, Assumptions(2, 0), ThisYear, TDistanceUnit::Miles);
  EXPECT_EQ(early.UnitsNow, early.UnitsThen);
  EXPECT_EQ(early.Depreciation, 0);
  EXPECT_FALSE(early.PerDistance) << "no distance driven: no cost a mile";
}

TEST(OwnershipCost, LoanInterestEdges) {
  // The arguments are the amount borrowed, the APR in percent, the loan's months and the months of
  // ownership. At 0 % the usual payment formula would divide 0 by 0, so this edge has to be
  // pinned.
  EXPECT_EQ(LoanInterestPaid(10000, 0, 24, 60), 0) << "no interest at 0 % APR";
  EXPECT_EQ(LoanInterestPaid(0, 6, 24, 60), 0) << "nothing borrowed";
  EXPECT_EQ(LoanInterestPaid(-500, 6, 24, 60), 0) << "a negative price borrows nothing";
  // One month: the interest of that month alone.
  EXPECT_NEAR(LoanInterestPaid(1200, 12, 1, 12), 12, 1e-9);
  // The months paid never pass the loan's own.
  EXPECT_EQ(LoanInterestPaid(10000, 6, 36, 36), LoanInterestPaid(10000, 6, 36, 600));
  // All the down payment: nothing to borrow.
  const TOwnershipCost cost =
      OwnershipCost(Example(), Assumptions(5, 15000, std::nullopt, TLoan{100, 9, 60}), ThisYear, TDistanceUnit::Miles);
  EXPECT_EQ(cost.Borrowed, 0);
  // With nothing borrowed no month counts as paid, though the loan's 60 months would fit exactly
  // into the five years.
  EXPECT_EQ(cost.MonthsPaid, 0);
  EXPECT_EQ(cost.Interest, 0);
}

// The pane's section in kilometres and litres, and what it says of what is
// not given.
TEST(OwnershipText, SaysWhatIsLeftOutInTheUnitsTheUserReads) {
  TProject p;
  p.Today = [] { return TDate{ThisYear, 6, 1}; };
  TVehicleRecord car = Example();
  // The record keeps miles per gallon, so 7.5 L/100 km is converted on the way in and must read as
  // 7.5 again below. The second car gets no fuel use.
  car.Details.MilesPerGallon = MilesPerGallonFrom(7.5, TDistanceUnit::Kilometres);
  p.AppendVehicle(car);
  p.AppendVehicle(Example());
  p.Assumptions = DefaultAssumptions(TDistanceUnit::Kilometres);
  // One year, so that the heading has to use the singular "year".
  p.Assumptions.Years = 1;
  p.RecalcRatings();
  // The lambda refers to p rather than to a copy, so later calls see the fuel price set in
  // between.
  const auto labels = [&](int index) {
    std::vector<std::string> out;
    for (const TDealLine& line : OwnershipLines(p, index, TDistanceUnit::Kilometres)) out.push_back(line.Label);
    return out;
  };
  auto has = [](const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  };
  std::vector<std::string> lines = labels(0);
  EXPECT_EQ(lines.front(), "Owning it for 1 year");
  // 50000 miles are 80467 km; a year on, 104467.
  EXPECT_TRUE(has(lines, "24000 km a year: 6 years old with 104467 km at the end."));
  EXPECT_TRUE(has(lines, "Fuel: no fuel price set in the assumptions"));
  EXPECT_TRUE(has(lines, "Insurance: not given"));
  EXPECT_TRUE(has(lines, "Loan interest: no loan"));
  EXPECT_TRUE(has(lines, "Per km"));
  EXPECT_TRUE(has(lines, "None yet: click Details to keep them with the car."));
  // The price belongs to the project, not to a car. Row 0 can now show its fuel, and row 1 is left
  // with its own missing fuel use as the reason.
  p.Assumptions.FuelPricePerGallon = PricePerGallonFrom(1.859, TDistanceUnit::Kilometres);
  EXPECT_TRUE(has(labels(0), "Fuel: 7.5 L/100 km at $1.859 a litre"));
  EXPECT_TRUE(has(labels(1), "Fuel: no fuel use given in the details"));
  // Rows count from 0 here and two are filled; a row past them gives no lines at all.
  EXPECT_TRUE(OwnershipLines(p, 2, TDistanceUnit::Kilometres).empty()) << "no car on the row";
}

TEST(FuelUnits, ConvertBothWaysAndReadAsTyped) {
  // Litres per 100 km and miles per gallon are reciprocal: 235.2146 / 30 = 7.8405, and the same
  // division leads back.
  EXPECT_NEAR(FuelUseIn(30, TDistanceUnit::Kilometres), 7.8405, 1e-4);
  EXPECT_EQ(FuelUseIn(30, TDistanceUnit::Miles), 30);
  // A typed value is stored in the other unit and turned back for display. Plain doubles can
  // return off in their last digits, so the exact comparison demands the very number that was
  // typed.
  for (const double typed : {7.5, 4.2, 11.0, 0.5})
    EXPECT_EQ(FuelUseIn(MilesPerGallonFrom(typed, TDistanceUnit::Kilometres), TDistanceUnit::Kilometres), typed);
  for (const double typed : {1.859, 2.0, 0.999})
    EXPECT_EQ(FuelPriceIn(PricePerGallonFrom(typed, TDistanceUnit::Kilometres), TDistanceUnit::Kilometres), typed);
  EXPECT_EQ(ShownDistance(DefaultAssumptions(TDistanceUnit::Kilometres).MilesPerYear, TDistanceUnit::Kilometres),
            24000);
  // The mile defaults equal a default-built TOwnershipAssumptions. The details file tests lean on
  // this when they reset the assumptions with {} and then ask in miles.
  EXPECT_EQ(DefaultAssumptions(TDistanceUnit::Miles), TOwnershipAssumptions{});
  EXPECT_EQ(DefaultAssumptions(TDistanceUnit::Miles).MilesPerYear, 15000);
}

TEST(Vin, CheckDigitFormAndDoubts) {
  struct Case {
    const char* Vin;
    TVinVerdict Verdict;
    // Only compared for a Doubtful verdict; the {} in the other rows just fills the place.
    TVinFault Fault;
  };
  // 1M8GDM9AXKP042788: the sum of values times weights is 351 = 31 x 11 + 10,
  // so the check digit is X, as its 9th character says.
  const Case cases[] = {
      {"", TVinVerdict::None, {}},
      {"   ", TVinVerdict::None, {}},
      {"1M8GDM9AXKP042788", TVinVerdict::CheckDigitOk, {}},
      {" 1m8gdm9axkp042788 ", TVinVerdict::CheckDigitOk, {}},
      // 17 ones: 89 = 8 x 11 + 1, check digit 1.
      {"11111111111111111", TVinVerdict::CheckDigitOk, {}},
      {"1M8GDM9A1KP042788", TVinVerdict::Doubtful, TVinFault::CheckDigit},
      // A European VIN need not carry a check digit.
      {"WVWZZZ1JZXW000001", TVinVerdict::FormOk, {}},
      {"1M8GDM9AXKP04278", TVinVerdict::Doubtful, TVinFault::Length},
      {"1M8GDM9AXKP0427880", TVinVerdict::Doubtful, TVinFault::Length},
      {"1M8GDM9AXKP04278O", TVinVerdict::Doubtful, TVinFault::ForbiddenLetter},
      {"IM8GDM9AXKP042788", TVinVerdict::Doubtful, TVinFault::ForbiddenLetter},
      {"1M8GDM9AXKP0427-8", TVinVerdict::Doubtful, TVinFault::Character},
      {"1M8GDM9AX P042788", TVinVerdict::Doubtful, TVinFault::Character},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Vin);
    // Blanks around a VIN are dropped and small letters count as capitals, but a blank inside is a
    // fault. A text of blanks alone is no VIN rather than a doubtful one.
    const TVinCheck check = CheckVin(c.Vin);
    EXPECT_EQ(check.Verdict, c.Verdict);
    if (c.Verdict == TVinVerdict::Doubtful) {
      EXPECT_EQ(check.Fault, c.Fault);
    }
  }
  // The ninth character has weight 0 in the sum, so writing 1 there leaves the 351, and with it
  // the expected X, as they were.
  EXPECT_EQ(CheckVin("1M8GDM9A1KP042788").ExpectedCheckDigit, 'X');
  EXPECT_EQ(CheckVin("1M8GDM9AXKP04278").Length, 16u);
}

TEST(WebLink, OnlyHttpAndHttpsWithAHost) {
  // The scheme may be in capitals, and a path, query, fragment, user name and port are accepted
  // around the host.
  for (const char* link : {"https://cars.example/listing/123", "http://example.com", "HTTPS://Example.com/a?b=c#d",
                           "https://user@host:8080/x"})
    EXPECT_TRUE(IsWebLink(link)) << link;
  // A blank or line end is refused even at the ends, as a link is not trimmed the way a VIN is. An
  // empty user name before the host is refused too.
  for (const char* link : {"", "example.com", "ftp://example.com", "file:///etc/passwd", "javascript:alert(1)",
                           "https://", "https:///path", "https://exa mple.com", "https://example.com/\n",
                           "mailto:a@b.c", " https://example.com", "https://@host"})
    EXPECT_FALSE(IsWebLink(link)) << link;
}

TEST(Json, ReadsWhatItWritesAndRefusesWhatIsNotJson) {
  TJsonValue top = TJsonValue::Object();
  // The text mixes characters that JSON must escape (tab, quote, backslash, control character 1)
  // with UTF-8 of two and four bytes.
  top.Set("text", TJsonValue("tab\there \"quoted\" \\ caf\xC3\xA9 \xF0\x9F\x9A\x97 \x01"));
  // Set returns the member inside top, so adding to numbers fills the document itself. It is
  // filled before the next Set, so nothing hangs on whether a later member moves it.
  TJsonValue& numbers = top.Set("numbers", TJsonValue::Array());
  // Each number must come back as the same double: 0.1 has no exact binary form, and 5e-324 is the
  // smallest double above zero.
  for (const double n : {0.1, -1e300, 5e-324, 123456789.0}) numbers.Add(TJsonValue(n));
  top.Set("none", TJsonValue());
  top.Set("yes", TJsonValue(true));
  top.Set("empty", TJsonValue::Object());
  EXPECT_EQ(ParseJson(WriteJson(top)), top);
  EXPECT_EQ(ParseJson("\"\\ud83d\\ude97 \\u00e9\"").String(), "\xF0\x9F\x9A\x97 \xC3\xA9");
  // A number too small for a double becomes 0, whereas 1e999 in the list below is refused as too
  // large.
  EXPECT_EQ(ParseJson(" 1e-400 ").Number(), 0.0);

  // The second text is searched for within the message. Where it begins with a line and column,
  // the position is tested too: in {"a": 1,} the closing brace is column 9.
  const std::pair<const char*, const char*> bad[] = {
      {"", "line 1, column 1: the file is empty"},
      {"{\"a\": 1,}", "line 1, column 9: a member's name in quotes is missing"},
      {"{\"a\": 1}\n{}", "line 2, column 1: more follows the end of the value"},
      {"{\"a\": 1, \"a\": 2}", "line 1, column 10: the member \"a\" is named twice"},
      {"[1, 2", "a ']' is missing"},
      {"\"abc", "a '\"' is missing"},
      {"\"a\x01\"", "control character"},
      {"\"\\x\"", "an escape JSON does not know"},
      {"\"\\ud800\"", "half a character"},
      {"1e999", "a number is too large"},
      {"01", "more follows"},
      {"-", "not JSON here"},
      {"\"\xC3\x28\"", "not UTF-8"},
      {"NaN", "not JSON here"},
  };
  for (const auto& [text, message] : bad) {
    SCOPED_TRACE(text);
    try {
      ParseJson(text);
      ADD_FAILURE() << "was read";
    } catch (const EJsonError& e) {
      EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
    }
  }
  // Nesting is refused before the stack could run out.
  EXPECT_THROW(ParseJson(std::string(100000, '[')), EJsonError);
  // One level below the limit must still be read, so the guard may not refuse nesting that is
  // allowed.
  EXPECT_NO_THROW(ParseJson(std::string(MaxJsonDepth - 1, '[') + std::string(MaxJsonDepth - 1, ']')));
}

// --- The details file -----------------------------------------------------------------

namespace {

TVehicleRecord Car(const std::string& description, const std::string& make, const std::string& model, int year) {
  // Price, mileage and condition are the same for each car built here, so the tests tell cars
  // apart by the four fields set below, which a details entry names as well.
  TVehicleRecord r = Example();
  r.Description = description;
  r.Make = make;
  r.Model = model;
  r.Year = year;
  return r;
}

TVehicleDetails Filled(const std::string& vin) {
  TVehicleDetails d;
  d.Listing = "https://cars.example/ad?id=7&from=list";
  d.Vin = vin;
  // The dash in UTF-8, the quotes, the tab and the empty line all have to survive the escaping.
  d.Notes = "Seller: Ann \xE2\x80\x94 \"call after six\"\nNew tyres\tMarch 2024\n\nRust on the left sill";
  d.MilesPerGallon = 31.5;
  d.InsurancePerYear = 912.4;
  // An amount of 0 is a given value and must not come back as "not given".
  d.FeesPerYear = 0;
  d.UpkeepPerYear = 650;
  return d;
}

TProject FilledProject() {
  TProject p;
  p.Today = [] { return TDate{ThisYear, 6, 1}; };
  // The record holds the accented letter as the single byte E9, while the details file must hold
  // it as the UTF-8 bytes C3 A9.
  TVehicleRecord wagon = Car("Caf\xE9 wagon", "Volvo", "V70", 2015);
  wagon.Details = Filled("YV1SW61R021234567");
  TVehicleRecord plain = Car("Plain", "Ford", "Focus", 2012);
  TVehicleRecord twin = Car("Twin", "Fiat", "Panda", 2010);
  // The two Pandas agree in everything but this note, so a mix-up between them shows.
  twin.Details.Notes = "second of two alike";
  p.AppendVehicle(wagon);
  p.AppendVehicle(plain);
  p.AppendVehicle(twin);
  p.AppendVehicle(Car("Twin", "Fiat", "Panda", 2010));
  p.Assumptions = Assumptions(7, 12345.5, 3.899, TLoan{15, 7.25, 72});
  // This entry fits none of the four cars. It has to pass through writing and reading all the
  // same.
  p.UnmatchedDetails.push_back({0, "Sold one", "Saab", "900", 1991, Filled("")});
  return p;
}

std::vector<TVehicleDetails> DetailsOf(const TProject& p) {
  std::vector<TVehicleDetails> out;
  for (int i = 0; i < p.VehicleCount; ++i) out.push_back(p.Vehicles[static_cast<std::size_t>(i)].Details);
  return out;
}

// The project's vehicles without their details, as a project file gives them.
TProject Stripped(const TProject& p) {
  TProject bare = p;
  // Every slot is cleared, not just those in use, so no details stay behind anywhere in the table.
  for (TVehicleRecord& r : bare.Vehicles) r.Details = {};
  bare.Assumptions = {};
  bare.UnmatchedDetails.clear();
  return bare;
}

}  // namespace

TEST(Sidecar, EveryFieldComesBackOnTheSameCars) {
  const TProject saved = FilledProject();
  const std::string text = EncodeSidecar(saved);
  // The format name has to stand near the start, because LooksLikeSidecar does not search a whole
  // text for it.
  EXPECT_TRUE(text.starts_with("{\n  \"format\": \"Velmora project details\",\n  \"version\": 1,\n")) << text;
  EXPECT_NE(text.find("\"description\": \"Caf\xC3\xA9 wagon\""), std::string::npos) << "UTF-8 in the file";
  EXPECT_EQ(text.find("\"Plain\""), std::string::npos) << "a car without details is not listed";
  EXPECT_TRUE(LooksLikeSidecar(text));

  TProject opened = Stripped(saved);
  // The result counts the entries that found no car.
  EXPECT_EQ(ApplySidecar(opened, DecodeSidecar(text)), 1u) << "the sold car stays unmatched";
  EXPECT_EQ(DetailsOf(opened), DetailsOf(saved));
  EXPECT_EQ(opened.Assumptions, saved.Assumptions);
  EXPECT_EQ(opened.UnmatchedDetails, saved.UnmatchedDetails);
  EXPECT_EQ(EncodeSidecar(opened), text) << "written again, the file is the same";
  EXPECT_EQ(UnmatchedNames(opened.UnmatchedDetails), std::vector<std::string>{"Sold one (Saab 900, 1991)"});
}

TEST(Sidecar, MatchesByRowWhereTheCarAgreesAndOtherwiseByTheCar) {
  const TProject saved = FilledProject();
  const TSidecar sidecar = DecodeSidecar(EncodeSidecar(saved));
  // Another program reordered the cars, dropped the plain one and changed
  // the wagon's year.
  TProject moved = Stripped(saved);
  // A count of 0 empties the project, and the four calls refill the slots from the start in the
  // new order.
  moved.VehicleCount = 0;
  moved.AppendVehicle(Car("Twin", "Fiat", "Panda", 2010));
  moved.AppendVehicle(Car("Twin", "Fiat", "Panda", 2010));
  moved.AppendVehicle(Car("Caf\xE9 wagon", "Volvo", "V70", 2016));
  moved.AppendVehicle(Car("Plain", "Ford", "Focus", 2012));
  // Two entries are left over: the wagon, whose year went from 2015 to 2016, and the sold car,
  // which had no car before.
  EXPECT_EQ(ApplySidecar(moved, sidecar), 2u);
  // The twin's entry was row 3: row 3 is now the wagon, so it goes to the
  // first twin free.
  EXPECT_EQ(moved.Vehicles[0].Details.Notes, "second of two alike");
  EXPECT_TRUE(moved.Vehicles[1].Details.IsEmpty());
  EXPECT_TRUE(moved.Vehicles[2].Details.IsEmpty()) << "a year that changed is another car";
  ASSERT_EQ(moved.UnmatchedDetails.size(), 2u);
  // A left-over entry keeps the file's UTF-8 text, unlike the record with its byte E9. Entries
  // that just lost their car come before those already unmatched.
  EXPECT_EQ(moved.UnmatchedDetails[0].Description, "Caf\xC3\xA9 wagon");
  EXPECT_EQ(moved.UnmatchedDetails[0].Details, Filled("YV1SW61R021234567")) << "kept whole, never dropped";
  EXPECT_EQ(moved.UnmatchedDetails[1].Description, "Sold one");

  // An unmatched entry finds its car again once the car is back.
  TProject back = Stripped(saved);
  // The car takes the fifth row, index 4, and receives the entry that was unmatched until now, so
  // none is left over.
  back.AppendVehicle(Car("Sold one", "Saab", "900", 1991));
  EXPECT_EQ(ApplySidecar(back, DecodeSidecar(EncodeSidecar(saved))), 0u);
  EXPECT_EQ(back.Vehicles[4].Details, Filled(""));
}

TEST(Sidecar, NothingToKeepWithoutDetailsOrAssumptionsOfItsOwn) {
  TProject p = Stripped(FilledProject());
  EXPECT_FALSE(HasSidecarContent(p, TDistanceUnit::Miles));
  // 24000 km are 14912.9 miles, not the 15000 of the mile defaults. The same assumptions are
  // therefore mere defaults for a user reading kilometres, and content to keep for one reading
  // miles.
  p.Assumptions = DefaultAssumptions(TDistanceUnit::Kilometres);
  EXPECT_FALSE(HasSidecarContent(p, TDistanceUnit::Kilometres));
  EXPECT_TRUE(HasSidecarContent(p, TDistanceUnit::Miles));
  p.Assumptions = {};
  p.Vehicles[1].Details.Vin = "x";
  EXPECT_TRUE(HasSidecarContent(p, TDistanceUnit::Miles));
  // The VIN sits in slot 1. With a count of 1 that slot is out of use, though its data is still
  // there.
  p.VehicleCount = 1;
  EXPECT_FALSE(HasSidecarContent(p, TDistanceUnit::Miles)) << "only the used records count";
}

TEST(Sidecar, DamagedFilesAreRefusedSayingWhy) {
  // The object is left open, so each case adds its own remainder and the closing brace.
  const std::string head = R"({"format": "Velmora project details", "version": 1, )";
  const std::string assumptions = R"("assumptions": {"years": 5, "milesPerYear": 15000})";
  // Items are counted from 1 in the messages. Two delimiters, R"( and R"j(, are in use because a
  // script link contains )" and would end the plain form early.
  const std::pair<std::string, std::string> cases[] = {
      {"{", "it is not JSON text (line 1, column 2"},
      {"\xFF\xFE{", "not UTF-8"},
      {"[]", "not a Velmora details file"},
      {R"({"format": "Velmora project details"})", "its \"version\" is missing"},
      {R"({"format": "Velmora project details", "version": 2, "assumptions": {}})",
       "written by a later Velmora (details version 2; this one reads version 1)"},
      {head + R"("assumptions": {"years": 0, "milesPerYear": 15000}})",
       "its \"years\" in \"assumptions\" is 0, not a number from 1 to 30"},
      {head + R"("assumptions": {"years": 2.5, "milesPerYear": 15000}})", "not a whole number"},
      {head + R"("assumptions": {"years": 5}})", "its \"milesPerYear\" in \"assumptions\" is missing"},
      {head + R"("assumptions": {"years": 5, "milesPerYear": "far"}})", "is not a number"},
      {head + R"("assumptions": {"years": 5, "milesPerYear": 1, "loan": {"aprPercent": 5, "months": 12}}})",
       "its \"downPaymentPercent\" in \"loan\" of \"assumptions\" is missing"},
      {head + assumptions + R"j(, "vehicles": [{"row": 1, "listing": "javascript:alert(1)"}]})j",
       "its \"listing\" in item 1 of \"vehicles\" is \"javascript:alert(1)\", not an http or https link"},
      {head + assumptions + R"(, "vehicles": [{"row": 1, "vin": "a\u0007b"}]})", "not a text without control"},
      {head + assumptions + R"(, "vehicles": [{"row": 1}, {"row": 2, "milesPerGallon": 0}]})",
       "its \"milesPerGallon\" in item 2 of \"vehicles\" is 0, not a number from 1 to 1000"},
      {head + assumptions + R"(, "vehicles": [{"row": 1, "insurancePerYear": -5}]})", "not a number from 0"},
      {head + assumptions + R"(, "vehicles": [{"row": 101}]})", "its \"row\" in item 1 of \"vehicles\" is 101"},
      {head + assumptions + R"(, "vehicles": [{"make": "x"}]})", "its \"row\" in item 1 of \"vehicles\" is missing"},
      {head + assumptions + R"(, "vehicles": [7]})", "its item 1 of \"vehicles\" is not an object"},
      {head + assumptions + R"(, "vehicles": {}})", "its \"vehicles\" is not a list"},
      {head + assumptions + R"(, "vehicles": [{"row": 1, "notes": 12}]})", "its \"notes\" in item 1"},
  };
  for (const auto& [text, message] : cases) {
    SCOPED_TRACE(text);
    try {
      DecodeSidecar(text);
      ADD_FAILURE() << "was read";
    } catch (const ESidecarError& e) {
      EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
    }
  }
  // Too many entries, and too long a text.
  std::string many = head + assumptions + R"(, "unmatched": [)";
  // Running up to and including MaxSidecarEntries makes one entry too many. The comma goes before
  // each entry but the first, as JSON allows none at the end.
  for (std::size_t i = 0; i <= MaxSidecarEntries; ++i) many += std::string(i ? "," : "") + "{}";
  EXPECT_THROW(DecodeSidecar(many + "]}"), ESidecarError);
  // To CheckVin a wrong length is only a doubt, but 41 characters are more than the file reader
  // takes.
  const std::string longVin =
      head + assumptions + R"(, "vehicles": [{"row": 1, "vin": ")" + std::string(41, 'A') + "\"}]}";
  EXPECT_THROW(DecodeSidecar(longVin), ESidecarError);
}

// Each reason is one text a translation may order as its language does: the
// member's place comes in whole, as one text of its own.
TEST(Sidecar, EachReasonIsOneSentenceATranslationOrders) {
  // The translator is set for the core as a whole, not for one call, so it stays in force until it
  // is taken out at the end of the test.
  SetCoreTranslator([](const char*, const char* source, const char*) -> std::string {
    // The translations use the placeholders in another order. The last two build the place:
    // milesPerGallon, 2 and vehicles become vehicles[2].milesPerGallon, which then goes into the
    // sentence as its %1.
    const std::pair<std::string_view, std::string_view> texts[] = {
        {"cannot be read: its %1 is %2, not a number from %3 to %4.", "geht nicht: %2 liegt nicht in %3..%4 (%1)."},
        {"cannot be read: its %1 is missing.", "geht nicht: es fehlt %1."},
        {"cannot be read: its %1 is \"%2\", not an http or https link.", "geht nicht: <%2> in %1 ist kein Link."},
        {"\"%1\" in item %2 of \"%3\"", "%3[%2].%1"},
        {"\"%1\" in \"%2\" of \"%3\"", "%3.%2.%1"},
    };
    // A string_view compares the characters, not the addresses. A text that is not in the list
    // goes out in English.
    for (const auto& [english, translated] : texts)
      if (english == source) return std::string(translated);
    return source;
  });
  const std::string head = R"({"format": "Velmora project details", "version": 1, )";
  const std::string assumptions = R"("assumptions": {"years": 5, "milesPerYear": 15000})";
  const std::pair<std::string, std::string> cases[] = {
      {head + assumptions + R"(, "vehicles": [{"row": 1}, {"row": 2, "milesPerGallon": 0}]})",
       "geht nicht: 0 liegt nicht in 1..1000 (vehicles[2].milesPerGallon)."},
      {head + R"("assumptions": {"years": 5, "milesPerYear": 1, "loan": {"aprPercent": 5, "months": 12}}})",
       "geht nicht: es fehlt assumptions.loan.downPaymentPercent."},
      {head + assumptions + R"j(, "vehicles": [{"row": 1, "listing": "ftp://x"}]})j",
       "geht nicht: <ftp://x> in vehicles[1].listing ist kein Link."},
  };
  for (const auto& [text, message] : cases) {
    SCOPED_TRACE(text);
    try {
      DecodeSidecar(text);
      ADD_FAILURE() << "was read";
    } catch (const ESidecarError& e) {
      // The whole message is compared, not a part of it, so a leftover piece of English would
      // fail.
      EXPECT_EQ(e.what(), message);
    }
  }
  // The checks above are EXPECTs, which carry on after a failure, so this line is still reached.
  // Without it, later tests would meet the translated texts.
  SetCoreTranslator(nullptr);
}

TEST(Sidecar, ReadsWhatAPersonMightWrite) {
  // Members in another order, unknown members, nulls, a byte order mark,
  // Windows line ends in the notes.
  const TSidecar s = DecodeSidecar(
      "\xEF\xBB\xBF{\"vehicles\": [{\"notes\": \"a\\r\\nb\\rc\", \"row\": 2, \"vin\": null, \"colour\": \"red\"}],\r\n"
      " \"assumptions\": {\"milesPerYear\": 9000, \"years\": 3, \"loan\": null},"
      " \"version\": 1, \"format\": \"Velmora project details\", \"comment\": [1, {}]}");
  // A loan of null and a fuel price left out both read as not given, just like the helper's
  // defaults.
  EXPECT_EQ(s.Assumptions, Assumptions(3, 9000));
  ASSERT_EQ(s.Entries.size(), 1u);
  EXPECT_EQ(s.Entries[0].Row, 2);
  // A carriage return, with or without a line feed after it, becomes one line feed.
  EXPECT_EQ(s.Entries[0].Details.Notes, "a\nb\nc");
  EXPECT_TRUE(s.Entries[0].Details.Vin.empty());
  EXPECT_FALSE(LooksLikeSidecar("{\"cars\": []}"));
  // The name is there, but behind 600 blanks, and only the beginning is looked at. DecodeSidecar
  // is less strict about order: above, the format comes almost last.
  EXPECT_FALSE(LooksLikeSidecar(std::string(600, ' ') + "\"Velmora project details\""));
}

TEST(Sidecar, ItsNameIsTheProjectFilesWithJsonAfter) {
  // The project's own ending stays in the name, so two projects that differ only in their ending
  // do not share a details file.
  EXPECT_EQ(SidecarPath("/home/ann/family.car"), "/home/ann/family.car.json");
  EXPECT_EQ(SidecarPath("cars"), "cars.json");
}

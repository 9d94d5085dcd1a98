/*
 * Projects a car's costs over the assumed years by rating it as it stands now and reading the
 * depreciation units again at its later age and mileage. OwnershipCost adds the running costs and
 * the loan's interest, which LoanInterestPaid works out. Amounts that are not given count as 0 in
 * the total.
 */
#include "core/Ownership.h"

#include <algorithm>
#include <cmath>

#include "core/Rating.h"

double LoanInterestPaid(double principal, double aprPercent, int months, int monthsPaid) {
  // Written as !(x > 0) so that NaN ends here too. A rate of 0 must not go on, because growth - 1
  // would be a zero divisor.
  if (!(principal > 0) || months <= 0 || monthsPaid <= 0 || !(aprPercent > 0)) return 0;
  const int paid = std::min(months, monthsPaid);
  const double rate = aprPercent / 1200;
  const double growth = std::pow(1 + rate, months);
  const double payment = principal * rate * growth / (growth - 1);
  // What is still owed after the months paid; nothing once the loan is repaid.
  const double grownPaid = std::pow(1 + rate, paid);
  const double owed = paid == months ? 0.0 : principal * grownPaid - payment * (grownPaid - 1) / rate;
  // Interest is what was paid less the principal it repaid. For 1000 at 12% over 2 months with 1
  // paid, the payment is 507.51 and 502.49 is still owed, so the interest is 10.00.
  return paid * payment - (principal - owed);
}

TOwnershipCost OwnershipCost(const TVehicleRecord& vehicle, const TOwnershipAssumptions& a, int currentYear,
                             TDistanceUnit unit) {
  const TRatingBreakdown b = BreakDownRating(vehicle, currentYear);
  const TVehicleDetails& d = vehicle.Details;
  TOwnershipCost c;
  c.Years = a.Years;
  c.MilesPerYear = a.MilesPerYear;
  c.Rating = b.Rating;
  c.UnitsNow = b.Units;
  c.AgeThen = b.Age + a.Years;
  c.MileageThen = vehicle.Mileage + a.Years * a.MilesPerYear;
  c.UnitsThen = UnitsOfValue(c.AgeThen, c.MileageThen);
  c.Depreciation = b.Rating * (c.UnitsNow - c.UnitsThen);
  if (a.FuelPricePerGallon && d.MilesPerGallon && *d.MilesPerGallon > 0)
    c.Fuel = a.Years * a.MilesPerYear / *d.MilesPerGallon * *a.FuelPricePerGallon;
  c.Insurance = a.Years * d.InsurancePerYear.value_or(0);
  c.Fees = a.Years * d.FeesPerYear.value_or(0);
  c.Upkeep = a.Years * d.UpkeepPerYear.value_or(0);
  if (a.Loan) {
    c.Borrowed = std::max(0.0, b.Price * (1 - a.Loan->DownPaymentPercent / 100));
    // A 48-month loan over 3 years counts 36 payments, a 24-month loan all 24. LoanInterestPaid
    // applies the same cap itself, so it is given the uncapped 12 * Years.
    c.MonthsPaid = c.Borrowed > 0 ? std::min(a.Loan->Months, 12 * a.Years) : 0;
    c.Interest = LoanInterestPaid(c.Borrowed, a.Loan->AprPercent, a.Loan->Months, 12 * a.Years);
  }
  c.Total = c.Depreciation + c.Fuel.value_or(0) + c.Insurance + c.Fees + c.Upkeep + c.Interest;
  c.PerYear = a.Years > 0 ? c.Total / a.Years : 0.0;
  const double distance = a.Years * DistanceIn(a.MilesPerYear, unit);
  if (distance > 0) c.PerDistance = c.Total / distance;
  return c;
}

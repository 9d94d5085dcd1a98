#pragma once
// What a car will cost to own over the years of the project's assumptions,
// from the same depreciation tables that rate it:
//
//   depreciation = rating x (units now - units then), the units then being
//                  those at the age + N years and the mileage + N x the
//                  distance a year: the effective cost times the share of
//                  the car's remaining value used up;
//   fuel         = N x distance a year / miles per gallon x price a gallon
//                  (the same as N x km / 100 x L/100 km x price a litre);
//                  left out while the fuel price or the fuel use is unknown;
//   insurance, fees and tax, upkeep = N x each amount a year;
//   interest     = what the first N years' payments of a loan of the price
//                  less the down payment pay in interest, the loan repaid in
//                  equal monthly payments at the APR / 12 a month;
//   cost         = the sum of the six; per year = cost / N;
//   per mile or km = cost / (N x distance a year).

#include <optional>

#include "core/Units.h"
#include "core/VehicleDetails.h"
#include "core/VehicleRecord.h"

struct TOwnershipCost {
  int Years = 0;
  double MilesPerYear = 0;
  double Rating = 0;
  double UnitsNow = 0;
  double AgeThen = 0;  // whole years
  double MileageThen = 0;
  double UnitsThen = 0;
  double Depreciation = 0;
  std::optional<double> Fuel;  // nothing: left out
  double Insurance = 0;
  double Fees = 0;
  double Upkeep = 0;
  // The loan: what is borrowed, the months paid within the years, the interest they pay.
  double Borrowed = 0;
  int MonthsPaid = 0;
  double Interest = 0;
  double Total = 0;
  double PerYear = 0;
  // In the unit asked for; nothing when no distance is driven.
  std::optional<double> PerDistance;
};

// The cost of owning the vehicle in the given calendar year's terms (its
// age is this year less its model year, as its rating counts it).
TOwnershipCost OwnershipCost(const TVehicleRecord& vehicle, const TOwnershipAssumptions& assumptions, int currentYear,
                             TDistanceUnit unit);

// The interest that the first `monthsPaid` monthly payments of a loan of
// `principal` over `months` pay at `aprPercent` a year. Nothing is borrowed
// (and no interest paid) when the principal is not above 0.
double LoanInterestPaid(double principal, double aprPercent, int months, int monthsPaid);

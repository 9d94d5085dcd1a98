#pragma once
// Turns a vehicle into dollars per unit of remaining value: lower is better.

#include <cstdint>

#include "core/VehicleRecord.h"

// Penalty factor of a condition code: 0 costs the full penalty, 4 none.
// A code outside 0..4 (only a damaged file holds one) counts as the worst.
double ConditionFactor(std::int32_t code);
// Units of value left after the miles driven, by 10000-mile steps.
double MileageFactor(double mileage);
// Units of value left after the years, by whole years of age.
double AgeFactor(double age);
// The units of value a vehicle of that age (whole years) and mileage has
// left: 15 x the age factor + 15 x the mileage factor, as a rating counts
// them.
double UnitsOfValue(double age, double mileage);
// How one vehicle's rating is made, each step as the rating takes it: the
// effective cost is Price + the five penalties - Accessories, summed in
// that order, and the rating is Cost / Units.
struct TRatingBreakdown {
  double Age = 0;  // whole years; below 0 for a model year after this year
  double AgeFactor = 0;
  double AgeUnits = 0;
  double MileageFactor = 0;
  double MileageUnits = 0;
  double Units = 0;
  // The amounts as rated: one past its limit counts as the limit.
  double Price = 0;
  double TiresPenalty = 0;
  double BodyPenalty = 0;
  double EnginePenalty = 0;
  double DrivetrainPenalty = 0;
  // The reliability penalty before it is spread over the age units.
  double ReliabilityShare = 0;
  double ReliabilityPenalty = 0;
  double Accessories = 0;
  double Cost = 0;
  double Rating = 0;
};
TRatingBreakdown BreakDownRating(const TVehicleRecord& record, int currentYear);
// The rating of one vehicle in the given calendar year.
double RateVehicle(const TVehicleRecord& record, int currentYear);
// No rating of a vehicle whose values are within their limits
// (core/ValueLimits.h) lies further from zero than this.
double RatingBound();

enum class TRatingBand { Best, Average, Worst };
TRatingBand BandOf(double rating, double bestBandLimit, double worstBandLimit);

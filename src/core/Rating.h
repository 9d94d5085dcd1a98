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
// The rating of one vehicle in the given calendar year.
double RateVehicle(const TVehicleRecord& record, int currentYear);
// No rating of a vehicle whose values are within their limits
// (core/ValueLimits.h) lies further from zero than this.
double RatingBound();

enum class TRatingBand { Best, Average, Worst };
TRatingBand BandOf(double rating, double bestBandLimit, double worstBandLimit);

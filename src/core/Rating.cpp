#include "core/Rating.h"

#include <algorithm>
#include <cmath>

#include "core/ValueLimits.h"

namespace {

// Laid out by hand, seven entries a line.
// clang-format off
constexpr double MileageTable[21] = {1.00, 0.98, 0.87, 0.71, 0.56, 0.44, 0.36,
                                     0.32, 0.28, 0.25, 0.23, 0.21, 0.20, 0.18,
                                     0.16, 0.15, 0.14, 0.13, 0.12, 0.12, 0.11};
constexpr double AgeTable[20] = {1.00, 0.95, 0.86, 0.76, 0.67, 0.57, 0.48,
                                 0.42, 0.36, 0.30, 0.25, 0.21, 0.18, 0.16,
                                 0.14, 0.12, 0.11, 0.09, 0.08, 0.07};
// clang-format on
// Past the tables' ends; the tables never go lower.
constexpr double MileageFactorBeyond = 0.10;
constexpr double AgeFactorBeyond = 0.07;

// Penalties in dollars for a condition code of factor 1.
constexpr double TiresPenalty = 200;
constexpr double BodyPenalty = 1000;
constexpr double EnginePenalty = 1000;
constexpr double DrivetrainPenalty = 1000;
// Spread over the age units, so it grows as the vehicle ages.
constexpr double ReliabilityPenalty = 6000;

// Neither the wizard nor a project file lets a value past its limits; one
// that got in anyway counts as the nearest limit, so that a rating is
// always a finite number.
double Bounded(double amount, double limit) { return std::isnan(amount) ? 0.0 : std::clamp(amount, -limit, limit); }

}  // namespace

double ConditionFactor(std::int32_t code) {
  switch (code) {
    case 0: return 1.0;
    case 1: return 0.75;
    case 2: return 0.5;
    case 3: return 0.25;
    case 4: return 0.0;
    default: return 1.0;
  }
}

double MileageFactor(double mileage) {
  const double x = mileage / 10000.0;
  if (x >= 21.0) return MileageFactorBeyond;
  // Negative mileages (and a mileage that is no number) count as unused.
  if (!(x >= 0.0)) return MileageTable[0];
  return MileageTable[static_cast<int>(std::trunc(x))];
}

double AgeFactor(double age) {
  if (age >= 20) return AgeFactorBeyond;
  // A model year after this year counts as new.
  if (!(age >= 0)) return AgeTable[0];
  return AgeTable[static_cast<int>(age)];
}

double UnitsOfValue(double age, double mileage) { return 15 * AgeFactor(age) + 15 * MileageFactor(mileage); }

TRatingBreakdown BreakDownRating(const TVehicleRecord& r, int currentYear) {
  TRatingBreakdown b;
  b.Age = static_cast<double>(static_cast<std::int64_t>(currentYear) - r.Year);
  b.MileageFactor = MileageFactor(r.Mileage);
  b.MileageUnits = 15 * b.MileageFactor;
  b.AgeFactor = AgeFactor(b.Age);
  b.AgeUnits = 15 * b.AgeFactor;
  b.Units = b.AgeUnits + b.MileageUnits;
  b.Price = Bounded(r.Price, MaxAmount);
  b.TiresPenalty = TiresPenalty * ConditionFactor(r.Tires);
  b.BodyPenalty = BodyPenalty * ConditionFactor(r.Body);
  b.EnginePenalty = EnginePenalty * ConditionFactor(r.Engine);
  b.DrivetrainPenalty = DrivetrainPenalty * ConditionFactor(r.Drivetrain);
  // The reliability penalty grows as the age units shrink.
  b.ReliabilityShare = ReliabilityPenalty * ConditionFactor(r.Reliability);
  b.ReliabilityPenalty = b.ReliabilityShare / b.AgeUnits;
  b.Accessories = Bounded(AccessoriesTotal(r), AccessoryCount * MaxAmount);
  double cost = b.Price;
  cost = cost + b.TiresPenalty;
  cost = cost + b.BodyPenalty;
  cost = cost + b.EnginePenalty;
  cost = cost + b.DrivetrainPenalty;
  cost = cost + b.ReliabilityPenalty;
  b.Cost = cost - b.Accessories;
  b.Rating = b.Cost / b.Units;
  return b;
}

double RateVehicle(const TVehicleRecord& r, int currentYear) { return BreakDownRating(r, currentYear).Rating; }

double RatingBound() {
  // The dearest car: every amount at its limit, every penalty in full, the
  // fewest units; the cheapest is the same but for the penalties.
  const double ageUnits = 15 * AgeFactorBeyond;
  const double units = ageUnits + 15 * MileageFactorBeyond;
  const double penalties =
      TiresPenalty + BodyPenalty + EnginePenalty + DrivetrainPenalty + ReliabilityPenalty / ageUnits;
  return ((1 + AccessoryCount) * MaxAmount + penalties) / units;
}

TRatingBand BandOf(double rating, double bestBandLimit, double worstBandLimit) {
  if (rating <= bestBandLimit) return TRatingBand::Best;
  if (rating >= worstBandLimit) return TRatingBand::Worst;
  return TRatingBand::Average;
}

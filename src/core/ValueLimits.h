#pragma once
// The values a vehicle may hold and still be rated. Beyond them the sums of
// the rating overflow or its text grows past what a person can read. The
// wizard's boxes and its OK, the check of project files and the width of
// the status panel all follow these limits.

#include <optional>
#include <string>

#include "core/Units.h"
#include "core/VehicleRecord.h"

// The price and each accessory value, either sign: the earlier version let
// negative amounts in, and they rate as well as positive ones.
inline constexpr double MaxAmount = 1'000'000'000;
// The odometer. The wizard takes 0 up to this; a file may also hold a
// negative reading down to its negative, which rates as an unused car.
inline constexpr double MaxMileage = 100'000'000;
inline constexpr double MinEnteredMileage = 0;
// The model years the wizard's year box offers.
inline constexpr int MinYear = 1900;
inline constexpr int MaxYear = 2050;
// Condition codes from worst to best.
inline constexpr int MinConditionCode = 0;
inline constexpr int MaxConditionCode = 4;

// A vehicle as the wizard starts a new one: year 1990, price 10000,
// mileage 50000, every condition in the middle, no accessories, no texts.
TVehicleRecord NewVehicle();
// The mileage the wizard starts a new vehicle at, in `unit`: a round number
// a person types, the new vehicle's 50000 in miles and 80000 in kilometres
// (49,709.7 miles); a starting value need not be the same distance in both.
double NewVehicleDistance(TDistanceUnit unit);

enum class TRatedField { Price, Mileage, AccessoryValue };
enum class TValueFault { NotANumber, NotFinite, OutOfRange };

struct TUnratableValue {
  TRatedField Field;
  int Accessory;  // 0..2, for an accessory value
  TValueFault Fault;
  bool operator==(const TUnratableValue&) const = default;
};

double LowestAllowed(TRatedField field);
double HighestAllowed(TRatedField field);
// The range a field must lie in, as a message says it, in the user's
// language and the program's texts (Windows-1252, as MoneyText is, so that
// every currency symbol comes through: show it with ShownText or FromAnsi):
// "$-1,000,000,000 and $1,000,000,000", with the current currency symbol; a
// mileage in `unit`, named where it is not miles ("-160,934,400 km and
// 160,934,400 km"). The limits themselves are miles.
std::string AllowedRangeText(TRatedField field, TDistanceUnit unit = CurrentDistanceUnit());

// What keeps one value from being rated; nothing when it is within its limits.
std::optional<TValueFault> ValueFault(double value, TRatedField field);
// The fault as a message goes on after the value, in the user's language
// and the program's texts, as AllowedRangeText: "is not a number", "is not
// a finite number", "is not between $-1,000,000,000 and $1,000,000,000".
std::string FaultText(TValueFault fault, TRatedField field, TDistanceUnit unit = CurrentDistanceUnit());

// The first value, in record order, that keeps the vehicle from being
// rated; nothing when every value is within its limits.
std::optional<TUnratableValue> FindUnratableValue(const TVehicleRecord& record);

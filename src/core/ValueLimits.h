#pragma once
// The values a vehicle may hold and still be rated. Beyond them the sums of
// the rating overflow or its text grows past what a person can read. The
// wizard's boxes and its OK, the check of project files and the width of
// the status panel all follow these limits.

#include <optional>
#include <string>

#include "core/VehicleRecord.h"

// The price and each accessory value, either sign: the earlier version let
// negative amounts in, and they rate as well as positive ones.
inline constexpr double MaxAmount = 1'000'000'000;
// The odometer. The wizard takes 0 up to this; a file may also hold a
// negative reading down to its negative, which rates as an unused car.
inline constexpr double MaxMileage = 100'000'000;
inline constexpr double MinEnteredMileage = 0;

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
// The range a field must lie in, as a message says it:
// "$-1,000,000,000 and $1,000,000,000".
std::string AllowedRangeText(TRatedField field);

// The first value, in record order, that keeps the vehicle from being
// rated; nothing when every value is within its limits.
std::optional<TUnratableValue> FindUnratableValue(const TVehicleRecord& record);

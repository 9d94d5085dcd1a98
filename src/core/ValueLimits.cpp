/*
 * Decides whether a record's numbers can be rated and words the answer for the user.
 * FindUnratableValue runs the fields through ValueFault, and FaultText turns the fault it finds
 * into text. The limits are kept in miles and plain amounts; a unit or currency symbol enters when
 * a text is made.
 */
#include "core/ValueLimits.h"

#include <cmath>
#include <cstdint>

#include "core/MoneyFormat.h"
#include "core/Texts.h"

namespace {

// Whole numbers with their digits in groups of three, as English text has them.
std::string GroupedWhole(double value) {
  // The sign is taken off first so that it does not count as a digit. A fraction is cut off, not
  // rounded.
  const std::string digits = std::to_string(static_cast<std::int64_t>(std::fabs(value)));
  std::string out = value < 0 ? "-" : "";
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes where the digits left are a multiple of three: 1234567 gets one before the 2
    // and one before the 5.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

std::string LimitText(TRatedField field, double limit, TDistanceUnit unit) {
  if (field != TRatedField::Mileage) return PlaceCurrencySymbol(GroupedWhole(limit));
  const std::string number = GroupedWhole(DistanceIn(limit, unit));
  return unit == TDistanceUnit::Miles ? number : FillIn(CoreAnsi("ValueLimits", "%1 km"), number);
}

}  // namespace

std::optional<TValueFault> ValueFault(double value, TRatedField field) {
  // NaN is tested first: isfinite rejects it too, and would report the wrong fault.
  if (std::isnan(value)) return TValueFault::NotANumber;
  if (!std::isfinite(value)) return TValueFault::NotFinite;
  // Both limits are themselves allowed.
  if (value < LowestAllowed(field) || value > HighestAllowed(field)) return TValueFault::OutOfRange;
  return std::nullopt;
}

std::string FaultText(TValueFault fault, TRatedField field, TDistanceUnit unit) {
  switch (fault) {
    case TValueFault::NotANumber: return CoreAnsi("ValueLimits", "is not a number");
    case TValueFault::NotFinite: return CoreAnsi("ValueLimits", "is not a finite number");
    case TValueFault::OutOfRange:
      // The range text supplies both ends and the "and" between them.
      return FillIn(CoreAnsi("ValueLimits", "is not between %1"), AllowedRangeText(field, unit));
  }
  return "";
}

TVehicleRecord NewVehicle() {
  TVehicleRecord r;
  r.Year = 1990;
  r.Price = 10000;
  r.Mileage = 50000;
  r.Tires = r.Body = r.Engine = r.Drivetrain = r.Reliability = 2;
  return r;
}

double NewVehicleDistance(TDistanceUnit unit) {
  // A round figure in each unit; 50000 miles converted would show as 80467.2 km.
  return unit == TDistanceUnit::Kilometres ? 80000 : NewVehicle().Mileage;
}

double LowestAllowed(TRatedField field) { return field == TRatedField::Mileage ? -MaxMileage : -MaxAmount; }

double HighestAllowed(TRatedField field) { return field == TRatedField::Mileage ? MaxMileage : MaxAmount; }

std::string AllowedRangeText(TRatedField field, TDistanceUnit unit) {
  return FillIn(CoreAnsi("ValueLimits", "%1 and %2"), LimitText(field, LowestAllowed(field), unit),
                LimitText(field, HighestAllowed(field), unit));
}

// Returns the first fault in the order price, mileage, accessories. The index tells which
// accessory; for the other two fields it is 0.
std::optional<TUnratableValue> FindUnratableValue(const TVehicleRecord& record) {
  if (const auto fault = ValueFault(record.Price, TRatedField::Price))
    return TUnratableValue{TRatedField::Price, 0, *fault};
  if (const auto fault = ValueFault(record.Mileage, TRatedField::Mileage))
    return TUnratableValue{TRatedField::Mileage, 0, *fault};
  for (int i = 0; i < AccessoryCount; ++i)
    if (const auto fault =
            ValueFault(record.Accessories[static_cast<std::size_t>(i)].Value, TRatedField::AccessoryValue))
      return TUnratableValue{TRatedField::AccessoryValue, i, *fault};
  return std::nullopt;
}

#include "core/ValueLimits.h"

#include <cmath>
#include <cstdint>

namespace {

// Whole numbers with their digits in groups of three, as English text has them.
std::string GroupedWhole(double value) {
  const std::string digits = std::to_string(static_cast<std::int64_t>(std::fabs(value)));
  std::string out = value < 0 ? "-" : "";
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

std::string LimitText(TRatedField field, double limit) {
  const std::string number = GroupedWhole(limit);
  if (field == TRatedField::Mileage) return number;
  // Money text puts the minus sign after the dollar sign.
  return limit < 0 ? "$-" + number.substr(1) : "$" + number;
}

std::optional<TValueFault> FaultOf(double value, TRatedField field) {
  if (std::isnan(value)) return TValueFault::NotANumber;
  if (!std::isfinite(value)) return TValueFault::NotFinite;
  if (value < LowestAllowed(field) || value > HighestAllowed(field)) return TValueFault::OutOfRange;
  return std::nullopt;
}

}  // namespace

double LowestAllowed(TRatedField field) { return field == TRatedField::Mileage ? -MaxMileage : -MaxAmount; }

double HighestAllowed(TRatedField field) { return field == TRatedField::Mileage ? MaxMileage : MaxAmount; }

std::string AllowedRangeText(TRatedField field) {
  return LimitText(field, LowestAllowed(field)) + " and " + LimitText(field, HighestAllowed(field));
}

std::optional<TUnratableValue> FindUnratableValue(const TVehicleRecord& record) {
  if (const auto fault = FaultOf(record.Price, TRatedField::Price))
    return TUnratableValue{TRatedField::Price, 0, *fault};
  if (const auto fault = FaultOf(record.Mileage, TRatedField::Mileage))
    return TUnratableValue{TRatedField::Mileage, 0, *fault};
  for (int i = 0; i < AccessoryCount; ++i)
    if (const auto fault = FaultOf(record.Accessories[static_cast<std::size_t>(i)].Value, TRatedField::AccessoryValue))
      return TUnratableValue{TRatedField::AccessoryValue, i, *fault};
  return std::nullopt;
}

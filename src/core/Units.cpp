#include "core/Units.h"

#include <array>
#include <cmath>
#include <limits>

#include "core/Formatting.h"

namespace {

TDistanceUnit Current = TDistanceUnit::Miles;

}  // namespace

double MilesFrom(double distance, TDistanceUnit unit) {
  if (unit != TDistanceUnit::Kilometres) return distance;
  const double miles = distance / KilometresPerMile;
  const double whole = std::round(miles);
  // A few units in the last place: the division's rounding and the
  // constant's, never a distance anyone typed. NaN and infinity stay.
  const bool nearWhole = std::fabs(miles - whole) <= std::fabs(miles) * 8 * std::numeric_limits<double>::epsilon();
  return std::isfinite(miles) && nearWhole ? whole : miles;
}

TDistanceUnit CurrentDistanceUnit() { return Current; }

void SetDistanceUnit(TDistanceUnit unit) { Current = unit; }

std::string DistanceText(double miles, int decimals) { return FixedText(DistanceIn(miles, Current), decimals); }

std::string DistanceUnitName(TDistanceUnit unit) { return unit == TDistanceUnit::Kilometres ? "km" : "mi"; }

std::string WithDistanceUnit(std::string_view caption, TDistanceUnit unit) {
  std::string text(caption);
  if (unit != TDistanceUnit::Miles) text += " (" + DistanceUnitName(unit) + ")";
  return text;
}

std::optional<TDistanceUnit> DistanceUnitNamed(std::string_view name) {
  name = Trimmed(name);
  for (const char* miles : {"mi", "mile", "miles"})
    if (SameName(name, miles)) return TDistanceUnit::Miles;
  for (const char* kilometres : {"km", "kilometre", "kilometres", "kilometer", "kilometers"})
    if (SameName(name, kilometres)) return TDistanceUnit::Kilometres;
  return std::nullopt;
}

TDistanceUnit DistanceUnitOfTerritory(std::string_view territoryCode) {
  // The United States and the territories that follow its signs, the United
  // Kingdom with the Crown Dependencies and the overseas territories that
  // count in miles, the Caribbean and Pacific states that kept British
  // signs, Liberia and Myanmar.
  static constexpr std::array<std::string_view, 29> InMiles = {
      "US", "PR", "GU", "VI", "AS", "MP", "UM", "GB", "IM", "JE", "GG", "FK", "SH", "AI", "MS",
      "KY", "VG", "TC", "AG", "BS", "BZ", "DM", "GD", "KN", "LC", "VC", "WS", "LR", "MM"};
  const std::string_view code = Trimmed(territoryCode);
  for (std::string_view miles : InMiles)
    if (SameName(code, miles)) return TDistanceUnit::Miles;
  return TDistanceUnit::Kilometres;
}

#pragma once
// Distances are kept in miles: the project file stores them so and the
// depreciation tables count by miles. Kilometres are only what the user
// reads and types; a value is converted when it comes in and when it is
// shown, never merely relabelled.

#include <optional>
#include <string>
#include <string_view>

enum class TDistanceUnit { Miles, Kilometres };

inline constexpr double KilometresPerMile = 1.609344;

// A distance the user gave in `unit`, as miles. A distance that is a whole
// number of miles but for the last bits of the division (80467.2 km) is
// that whole number, so that it rates as the same distance given in miles.
double MilesFrom(double distance, TDistanceUnit unit);

// A distance kept in miles, as the user reads it in `unit`.
constexpr double DistanceIn(double miles, TDistanceUnit unit) {
  return unit == TDistanceUnit::Kilometres ? miles * KilometresPerMile : miles;
}

// The unit every distance is shown and entered in, for the whole program;
// miles until the program sets the user's (platform/UnitSettings.h).
TDistanceUnit CurrentDistanceUnit();
void SetDistanceUnit(TDistanceUnit unit);

// A distance kept in miles as the user reads it: its fixed-point text
// (core/Formatting.h) in the current unit, with no unit after it.
std::string DistanceText(double miles, int decimals = 0);
// The unit's short name as texts write it after a number: "mi", "km".
std::string DistanceUnitName(TDistanceUnit unit);
// A caption of distances that says their unit: "Mileage (km)". In miles it
// stays as it always read ("Mileage"), since the program counted in miles
// before it offered another unit. For the English captions of files (the
// CSV's column); a caption a person reads is a text of its own in each
// unit, ForDistanceUnit.
std::string WithDistanceUnit(std::string_view caption, TDistanceUnit unit = CurrentDistanceUnit());
// Of two texts, the one for `unit`: a text a person reads that names the
// unit is whole in each, so that every language words it as it writes it
// (CoreAnsi("GridText", "Mileage"), CoreAnsi("GridText", "Mileage (km)")).
template <typename TText>
TText ForDistanceUnit(TText inMiles, TText inKilometres, TDistanceUnit unit = CurrentDistanceUnit()) {
  return unit == TDistanceUnit::Kilometres ? inKilometres : inMiles;
}
// The unit a text names ("km", "Kilometres", "mi", "miles"; letter case and
// blanks around it aside); nothing for any other text.
std::optional<TDistanceUnit> DistanceUnitNamed(std::string_view name);

// The unit where a territory signposts its roads, by its ISO 3166 code
// ("US", "DE"): miles in the United States, the United Kingdom and the
// other few places that count in miles, kilometres everywhere else.
TDistanceUnit DistanceUnitOfTerritory(std::string_view territoryCode);

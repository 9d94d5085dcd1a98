#pragma once
// Distances are kept in miles: the project file stores them so and the
// depreciation tables count by miles. Kilometres are only what the user
// reads and types; a value is converted when it comes in and when it is
// shown, never merely relabelled.

enum class TDistanceUnit { Miles, Kilometres };

inline constexpr double KilometresPerMile = 1.609344;

// A distance the user gave in `unit`, as miles.
constexpr double MilesFrom(double distance, TDistanceUnit unit) {
  return unit == TDistanceUnit::Kilometres ? distance / KilometresPerMile : distance;
}

// A distance kept in miles, as the user reads it in `unit`.
constexpr double DistanceIn(double miles, TDistanceUnit unit) {
  return unit == TDistanceUnit::Kilometres ? miles * KilometresPerMile : miles;
}

/*
 * Converts distances, fuel use and fuel prices between the kept units and the user's, and tests
 * which texts may be kept. The conversions towards the user round through Readable; those back do
 * not round. The text tests all end in NoControlBut, which decodes the UTF-8 first and so judges
 * characters, not bytes.
 */
#include "core/VehicleDetails.h"

#include <cmath>

#include "core/Formatting.h"
#include "core/Win1252.h"

namespace {

// Litres per 100 km times miles per gallon: the one number both ways.
constexpr double LitresPer100KmTimesMpg = 100 * LitresPerGallon / KilometresPerMile;

double Readable(double converted) {
  // Zero has no logarithm to scale by, and infinity or NaN no digits to round, so these pass
  // through unchanged.
  if (converted == 0 || !std::isfinite(converted)) return converted;
  // Leaves ten digits before the point for round to work on: 23999.999999999996 has floor(log10)
  // 4, so the scale is 10^5 and the result 24000.
  const double scale = std::pow(10.0, 9 - std::floor(std::log10(std::fabs(converted))));
  return std::round(converted * scale) / scale;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return CommonPrefixLength(text, prefix, true) == static_cast<int>(prefix.size());
}

bool NoControlBut(std::string_view utf8, std::u32string_view allowed) {
  for (const char32_t c : Utf8ToCodePoints(utf8))
    if (IsControlCharacter(c) && allowed.find(c) == std::u32string_view::npos) return false;
  return true;
}

}  // namespace

TOwnershipAssumptions DefaultAssumptions(TDistanceUnit unit) {
  TOwnershipAssumptions a;
  // The round figure is 24000 km; it is kept as about 14,912.9 miles.
  if (unit == TDistanceUnit::Kilometres) a.MilesPerYear = MilesFrom(24000, unit);
  return a;
}

bool IsWebLink(std::string_view text) {
  std::size_t hostStart = 0;
  if (StartsWithNoCase(text, "https://"))
    hostStart = 8;
  else if (StartsWithNoCase(text, "http://"))
    hostStart = 7;
  else
    return false;
  const std::size_t hostEnd = text.find_first_of("/?#", hostStart);
  const std::string_view host =
      text.substr(hostStart, hostEnd == std::string_view::npos ? hostEnd : hostEnd - hostStart);
  if (host.empty() || host.front() == '@' || host.front() == ':') return false;
  return text.find(' ') == std::string_view::npos && NoControlBut(text, U"");
}

bool IsPlainLine(std::string_view utf8) { return NoControlBut(utf8, U""); }

bool IsNotesText(std::string_view utf8) { return NoControlBut(utf8, U"\n\t"); }

double FuelUseIn(double milesPerGallon, TDistanceUnit unit) {
  // The same division serves both directions: 25 miles per gallon is about 9.41 litres per 100 km,
  // and 9.41 leads back to about 25.
  return unit == TDistanceUnit::Kilometres ? Readable(LitresPer100KmTimesMpg / milesPerGallon) : milesPerGallon;
}

double MilesPerGallonFrom(double fuelUse, TDistanceUnit unit) {
  return unit == TDistanceUnit::Kilometres ? LitresPer100KmTimesMpg / fuelUse : fuelUse;
}

double FuelPriceIn(double pricePerGallon, TDistanceUnit unit) {
  return unit == TDistanceUnit::Kilometres ? Readable(pricePerGallon / LitresPerGallon) : pricePerGallon;
}

double PricePerGallonFrom(double price, TDistanceUnit unit) {
  return unit == TDistanceUnit::Kilometres ? price * LitresPerGallon : price;
}

double ShownDistance(double miles, TDistanceUnit unit) {
  return unit == TDistanceUnit::Kilometres ? Readable(DistanceIn(miles, unit)) : miles;
}

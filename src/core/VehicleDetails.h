#pragma once
// What a buyer keeps beside each car and beside the project, beyond the
// 232-byte record: the listing's link, the VIN, notes and the running costs
// of each car, and the project's assumptions for the cost of ownership.
// None of it enters the project file, the grid, the report or the
// clipboard text; it lives in the project's details file (core/Sidecar.h).
//
// Distances are kept in miles and fuel in US gallons, as the depreciation
// tables count by miles; kilometres and litres are what the user reads and
// types where kilometres are chosen. Amounts carry no currency.

#include <optional>
#include <string>
#include <string_view>

#include "core/Units.h"

// Texts here are UTF-8: they never enter a record.
struct TVehicleDetails {
  std::string Listing;  // an http or https link, or empty
  std::string Vin;      // as the user typed it; checked, never refused (core/Vin.h)
  std::string Notes;    // lines separated by "\n"
  std::optional<double> MilesPerGallon;
  std::optional<double> InsurancePerYear;
  std::optional<double> FeesPerYear;  // fees and tax
  std::optional<double> UpkeepPerYear;
  bool IsEmpty() const { return *this == TVehicleDetails{}; }
  bool operator==(const TVehicleDetails&) const = default;
};

// A car's details as the details file keeps them, with what names the car
// they belong to: its row (1 up; 0 for none), description, make, model
// (UTF-8) and model year.
struct TKeptDetails {
  int Row = 0;
  std::string Description;
  std::string Make;
  std::string Model;
  int Year = 0;
  TVehicleDetails Details;
  bool operator==(const TKeptDetails&) const = default;
};

// An optional loan on the asking price, repaid in equal monthly payments.
struct TLoan {
  double DownPaymentPercent = 0;
  double AprPercent = 0;
  int Months = 0;
  bool operator==(const TLoan&) const = default;
};

struct TOwnershipAssumptions {
  int Years = 5;
  double MilesPerYear = 15000;
  // Nothing until the user sets one: fuel is then left out of the cost.
  std::optional<double> FuelPricePerGallon;
  std::optional<TLoan> Loan;
  bool operator==(const TOwnershipAssumptions&) const = default;
};

// Five years and 15,000 miles a year, or 24,000 km where kilometres are
// chosen; no fuel price, no loan.
TOwnershipAssumptions DefaultAssumptions(TDistanceUnit unit);

// --- What the fields may hold ------------------------------------------------------

inline constexpr int MinOwnershipYears = 1;
inline constexpr int MaxOwnershipYears = 30;
inline constexpr double MaxMilesPerYear = 500'000;
inline constexpr double MinMilesPerGallon = 1;
inline constexpr double MaxMilesPerGallon = 1'000;
inline constexpr double MaxFuelPricePerGallon = 1'000;
// Insurance, fees and upkeep, each a year.
inline constexpr double MaxYearlyAmount = 1'000'000;
inline constexpr double MaxAprPercent = 100;
inline constexpr int MinLoanMonths = 1;
inline constexpr int MaxLoanMonths = 600;
// Characters, as the dialogs count them; the details file counts bytes of
// UTF-8, up to four a character.
inline constexpr std::size_t ListingCapacity = 2'000;
inline constexpr std::size_t VinCapacity = 40;
inline constexpr std::size_t NotesCapacity = 20'000;

// Whether a text is a link the browser may be given: http:// or https://
// (either case), a host, and no blank or control character anywhere.
bool IsWebLink(std::string_view text);

// Whether a text may be kept as the VIN or the listing: no control
// character. Notes may also hold line breaks and tabs.
bool IsPlainLine(std::string_view utf8);
bool IsNotesText(std::string_view utf8);

// --- Fuel in the unit the user reads ------------------------------------------------

inline constexpr double LitresPerGallon = 3.785411784;

// What the user reads is rid of the last digits' noise that a conversion
// leaves (24000 km kept in miles reads back as 24000, not
// 23999.999999999996): ten significant digits. Miles and gallons are shown
// as they are kept.

// Fuel use: miles per US gallon, or litres per 100 km where kilometres are chosen.
double FuelUseIn(double milesPerGallon, TDistanceUnit unit);
double MilesPerGallonFrom(double fuelUse, TDistanceUnit unit);
// The fuel price a US gallon, or a litre where kilometres are chosen.
double FuelPriceIn(double pricePerGallon, TDistanceUnit unit);
double PricePerGallonFrom(double price, TDistanceUnit unit);
// A distance kept in miles as the user reads it.
double ShownDistance(double miles, TDistanceUnit unit);

#pragma once
// What the deal pane says of owning a car: the section "Owning it for N
// years" with each line of the cost's sum, and the car's listing link, VIN
// and notes. Every amount is to the cent and the column adds up as shown.

#include <string>
#include <vector>

#include "core/DealText.h"
#include "core/Ownership.h"
#include "core/Project.h"

// The section's lines for the vehicle at `index` of the rated project;
// none where that index holds no vehicle.
std::vector<TDealLine> OwnershipLines(const TProject& project, int index, TDistanceUnit unit);

// The cost over the years and a year as the pane, the chart and the CSV
// file show them: to the cent, the year's share of the cost so rounded.
double ShownCostOfOwnership(const TOwnershipCost& cost);
double ShownCostPerYear(const TOwnershipCost& cost);

// What the VIN check says, for the pane and the details dialog: "" when
// there is no VIN, otherwise a sentence (UTF-8).
std::string VinCheckText(const std::string& vin);

// A number as the user typed it: up to `decimals` decimals, no trailing
// zeros ("31.5", "24000").
std::string PlainNumberText(double value, int decimals);

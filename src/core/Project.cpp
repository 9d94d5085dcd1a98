/*
 * Manages a fixed array of records of which the first VehicleCount are in use. Appending, deleting
 * and restoring leave the ratings alone, so RecalcRatings has to run after a change and before
 * SortByRating, which orders by the stored ratings.
 */
#include "core/Project.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/Rating.h"

void TProject::ResetProject(const TOwnershipAssumptions& assumptions) {
  VehicleCount = 0;
  Assumptions = assumptions;
  UnmatchedDetails.clear();
}

bool TProject::AppendVehicle(const TVehicleRecord& record) {
  if (IsFull()) return false;
  Vehicles[VehicleCount] = record;
  ++VehicleCount;
  return true;
}

bool TProject::AppendVehicles(const std::vector<TVehicleRecord>& records) {
  // All or nothing: with 98 vehicles held, 3 more are refused before any is stored, so the appends
  // below cannot fail.
  if (records.size() > static_cast<std::size_t>(MaxVehicles - VehicleCount)) return false;
  for (const TVehicleRecord& r : records) AppendVehicle(r);
  return true;
}

void TProject::DeleteVehicle(int index) {
  if (index < 0 || index >= VehicleCount) return;
  for (int k = index; k <= VehicleCount - 2; ++k) Vehicles[k] = Vehicles[k + 1];
  --VehicleCount;
}

TVehicleTable TProject::Table() const {
  // VehicleCount is a public field, so it is clamped to keep the iterator within the array.
  const auto used = Vehicles.begin() + std::clamp(VehicleCount, 0, MaxVehicles);
  return {{Vehicles.begin(), used}, Assumptions, BestRating, WorstRating, BestBandLimit, WorstBandLimit};
}

void TProject::RestoreTable(const TVehicleTable& table) {
  VehicleCount = 0;
  for (const TVehicleRecord& r : table.Vehicles) AppendVehicle(r);
  Assumptions = table.Assumptions;
  BestRating = table.BestRating;
  WorstRating = table.WorstRating;
  BestBandLimit = table.BestBandLimit;
  WorstBandLimit = table.WorstBandLimit;
}

int TProject::CurrentYear() const {
  if (!Today) throw std::logic_error("The project has no clock");
  return Today().Year;
}

void TProject::RecalcRatings() {
  if (VehicleCount <= 0) {
    // Nothing to compare: no start value may pass for a rating.
    BestRating = WorstRating = BestBandLimit = WorstBandLimit = 0.0;
    return;
  }
  const int year = CurrentYear();
  // Start values beyond any rating, so the first vehicle replaces both. The two tests below are
  // separate ifs for that reason: a lone vehicle is both best and worst.
  BestRating = 9.9e99;
  WorstRating = -9.99e99;
  for (int i = 0; i < VehicleCount; ++i) {
    TVehicleRecord& r = Vehicles[i];
    r.Rating = RateVehicle(r, year);
    if (r.Rating > WorstRating) WorstRating = r.Rating;
    if (r.Rating < BestRating) BestRating = r.Rating;
  }
  // Ratings lie within RatingBound, so the range cannot overflow.
  const double third = (WorstRating - BestRating) / 3;
  // Ratings from 1000 to 4000 give a third of 1000 and limits of 2000 and 3000. When all ratings
  // are equal, both limits equal that rating.
  BestBandLimit = BestRating + third;
  WorstBandLimit = WorstRating - third;
}

void TProject::SortByRating(int first, int last) {
  if (first > last) return;
  int i = first;
  int j = last;
  // A copy, because the swaps may move the pivot's record.
  const double pivot = Vehicles[(first + last) / 2].Rating;
  do {
    while (Vehicles[i].Rating < pivot) ++i;
    while (Vehicles[j].Rating > pivot) --j;
    // Records equal to the pivot are swapped too, even with themselves: both indexes must move on,
    // or the loop would not end.
    if (i <= j) {
      std::swap(Vehicles[i], Vehicles[j]);
      ++i;
      --j;
    }
  } while (i <= j);
  if (first < j) SortByRating(first, j);
  if (i < last) SortByRating(i, last);
}

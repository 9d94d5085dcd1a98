#pragma once
// The project: up to 100 vehicles with their ratings, file name and
// unsaved-changes flag. The program's project is kept by the project
// document (document/ProjectDocument.h), which alone changes it, rates it
// and sets its flag; the table operations here change only the vehicles.
// Tests and computations make their own.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/VehicleRecord.h"

inline constexpr int MaxVehicles = 100;

// The used records with their ratings and details, the rating results and
// the assumptions of the cost of ownership, without the file name: what an
// undo step puts back.
struct TVehicleTable {
  std::vector<TVehicleRecord> Vehicles;
  TOwnershipAssumptions Assumptions;
  double BestRating = 0.0;
  double WorstRating = 0.0;
  double BestBandLimit = 0.0;
  double WorstBandLimit = 0.0;
  bool operator==(const TVehicleTable&) const = default;
};

struct TDate {
  int Year = 0;
  int Month = 0;
  int Day = 0;
  bool operator==(const TDate&) const = default;
};

// Today's local date; the program supplies the system clock, tests a fixed day.
using TTodayFunc = std::function<TDate()>;

class TProject {
 public:
  std::array<TVehicleRecord, MaxVehicles> Vehicles{};
  std::int32_t VehicleCount = 0;
  // The file name and the flag are the project document's to write.
  std::string ProjectFileName;  // full path, empty while the project has no file
  bool ProjectModified{false};
  double BestRating = 0.0;
  double WorstRating = 0.0;
  double BestBandLimit = 0.0;
  double WorstBandLimit = 0.0;
  TTodayFunc Today;
  // The cost of ownership's assumptions, kept in the details file.
  TOwnershipAssumptions Assumptions;
  // Details the details file holds for cars it could not find in the
  // project: reported when opened and written back when saved, never
  // dropped. A new project has none.
  std::vector<TKeptDetails> UnmatchedDetails;

  bool IsFull() const { return VehicleCount >= MaxVehicles; }
  // The table of a new project: no vehicles, the assumptions given, no
  // unmatched details. The old records stay stored but are no longer used.
  void ResetProject(const TOwnershipAssumptions& assumptions = {});
  // Stores the record after the last one; false (and nothing written) when
  // the table already holds its 100 records.
  bool AppendVehicle(const TVehicleRecord& record);
  // Stores the records after the last one, all of them or, when they do
  // not fit, none (and answers false).
  bool AppendVehicles(const std::vector<TVehicleRecord>& records);
  // Closes the gap; the ratings are left as they were.
  void DeleteVehicle(int index);
  // Rates every used record and finds the extremes and band limits; all
  // four are 0 in a project without vehicles.
  void RecalcRatings();
  // Quicksort by ascending rating over Vehicles[first..last]; not stable.
  void SortByRating(int first, int last);

  TVehicleTable Table() const;
  // Puts a table back as it was taken, ratings and all (nothing is rated).
  void RestoreTable(const TVehicleTable& table);

  int CurrentYear() const;
};

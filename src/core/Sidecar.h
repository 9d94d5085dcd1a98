#pragma once
// The project's details file: what a project keeps beyond its 232-byte
// records (each car's listing link, VIN, notes and running costs, and the
// project's assumptions for the cost of ownership), as JSON beside the
// project file, named after it: "family.car" keeps its details in
// "family.car.json". The project file stays byte for byte as it is, so it
// opens everywhere; a project without a details file opens as it always did.
//
//   {
//     "format": "Velmora project details",
//     "version": 1,
//     "assumptions": {"years": 5, "milesPerYear": 15000, "fuelPricePerGallon": 3.5,
//                     "loan": {"downPaymentPercent": 20, "aprPercent": 6.9, "months": 60}},
//     "vehicles": [{"row": 1, "description": "Family wagon", "make": "Volvo", "model": "V70",
//                   "year": 2015, "listing": "https://...", "vin": "...", "notes": "...",
//                   "milesPerGallon": 28, "insurancePerYear": 900, "feesPerYear": 150,
//                   "upkeepPerYear": 600}],
//     "unmatched": [ ...entries as in "vehicles", without "row"... ]
//   }
//
// A member that is missing (or null) is not given. Only cars with details
// are listed. Each entry names its car by row, description, make, model and
// year, so that a project changed by another program still finds its
// details: an entry goes to the car of its row where the four agree, and
// otherwise to the first car that has them all. Entries that find no car
// are kept under "unmatched" and written back, never dropped.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/Project.h"

inline constexpr int SidecarVersion = 1;
inline constexpr const char* SidecarFormat = "Velmora project details";
// Far more than 100 cars' notes need; a larger file is refused unread.
inline constexpr std::uint64_t MaxSidecarBytes = 16 * 1024 * 1024;
// Entries of "vehicles" and "unmatched" together.
inline constexpr std::size_t MaxSidecarEntries = 1000;

// The details file of the project file at `projectPath`.
std::string SidecarPath(std::string_view projectPath);

// A details file that cannot be read. what() is UTF-8 and completes a
// sentence that begins with the file's name: "cannot be read: line 3,
// column 7: a ',' or '}' is missing".
class ESidecarError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct TSidecar {
  TOwnershipAssumptions Assumptions;
  // "vehicles" in order (Row 1 up), then "unmatched" (Row 0).
  std::vector<TKeptDetails> Entries;
  bool operator==(const TSidecar&) const = default;
};

// Throws ESidecarError for a file of that many bytes: more than MaxSidecarBytes.
void CheckSidecarSize(std::uint64_t byteCount);

// The project's details as the file keeps them, UTF-8 JSON.
std::string EncodeSidecar(const TProject& project);
// Throws ESidecarError for text that is not JSON, not a details file, of a
// later version, or holding a value its field cannot (a listing that is no
// web link, a negative insurance, more than 30 years, ...).
TSidecar DecodeSidecar(std::string_view bytes);
// Whether the bytes begin as a details file does: an export must never
// replace one.
bool LooksLikeSidecar(std::string_view bytes);

// Gives the project's vehicles the details of their entries and takes the
// file's assumptions; the entries that find no car become the project's
// unmatched details. Returns how many found no car.
std::size_t ApplySidecar(TProject& project, const TSidecar& sidecar);

// The project as its file and its details file (if any) open it: the
// assumptions start as the unit's defaults, the file's vehicles come in,
// then the details. Returns how many details found no car.
std::size_t OpenWithDetails(TProject& project, const std::vector<TVehicleRecord>& records,
                            const std::optional<TSidecar>& details, TDistanceUnit unit);

// Whether the project has anything the details file keeps: details of a
// car, unmatched details, or assumptions other than the defaults for the
// unit. A project with none needs no details file.
bool HasSidecarContent(const TProject& project, TDistanceUnit unit);

// The cars of unmatched details as a message lists them, one a line:
// "Family wagon (Volvo V70, 2015)".
std::vector<std::string> UnmatchedNames(const std::vector<TKeptDetails>& unmatched);

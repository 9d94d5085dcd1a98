// Bytes as a project's details file: it is read or refused with a readable
// reason, never half taken; what it gives goes to the cars it names, the
// rest is kept; and what is kept is written again as a file that reads back
// to the same, with nothing lost.

#include <cmath>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "core/Ownership.h"
#include "core/Sidecar.h"
#include "core/ValueLimits.h"
#include "core/Win1252.h"

namespace {

// Three cars, two of them alike, as a details file might name them.
TProject ThreeCars() {
  TProject p;
  p.Today = [] { return TDate{2026, 12, 16}; };
  const char* names[] = {"Blue sedan", "Twin", "Twin"};
  for (const char* name : names) {
    TVehicleRecord r = NewVehicle();
    r.Description = name;
    r.Make = "Volvo";
    r.Model = "V70";
    r.Year = 2015;
    p.AppendVehicle(r);
  }
  p.RecalcRatings();
  return p;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  TSidecar sidecar;
  try {
    sidecar = DecodeSidecar(bytes);
  } catch (const ESidecarError& e) {
    const std::string what = e.what();
    FUZZ_CHECK(what.starts_with("cannot be read: "));
    FUZZ_CHECK(IsUtf8(what));
    return 0;
  }
  FUZZ_CHECK(sidecar.Entries.size() <= MaxSidecarEntries);
  TProject project = ThreeCars();
  const std::size_t unmatched = ApplySidecar(project, sidecar);
  FUZZ_CHECK(unmatched <= sidecar.Entries.size() && unmatched == project.UnmatchedDetails.size());
  FUZZ_CHECK(project.Assumptions == sidecar.Assumptions);
  for (int i = 0; i < project.VehicleCount; ++i) {
    const TOwnershipCost cost =
        OwnershipCost(project.Vehicles[static_cast<std::size_t>(i)], project.Assumptions, 2026, TDistanceUnit::Miles);
    FUZZ_CHECK(std::isfinite(cost.Total));
  }
  // Saved and read again: the same details on the same cars, the same kept.
  const std::string saved = EncodeSidecar(project);
  TProject reopened = ThreeCars();
  FUZZ_CHECK(ApplySidecar(reopened, DecodeSidecar(saved)) == unmatched);
  FUZZ_CHECK(reopened.Table() == project.Table());
  FUZZ_CHECK(reopened.UnmatchedDetails == project.UnmatchedDetails);
  FUZZ_CHECK(EncodeSidecar(reopened) == saved);
  return 0;
}

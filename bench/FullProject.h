#pragma once
// A full project of 100 varied vehicles for the benchmarks.

#include <string>

#include "core/Project.h"

inline TProject FullProject() {
  TProject p;
  p.Today = [] { return TDate{2026, 12, 15}; };
  for (int i = 0; i < MaxVehicles; ++i) {
    TVehicleRecord r;
    r.Description = "Candidate vehicle number " + std::to_string(i);
    r.Make = "Volvo";
    r.Model = "240";
    r.Year = 1980 + (i * 7) % 45;
    r.Price = 1500 + (i * 7919) % 30000;
    r.Mileage = (i * 104729) % 300000;
    r.Tires = i % 5;
    r.Body = (i + 1) % 5;
    r.Engine = (i + 2) % 5;
    r.Drivetrain = (i + 3) % 5;
    r.Reliability = (i + 4) % 5;
    r.Accessories[0] = {"Roof rack", double(i % 7) * 50};
    p.AppendVehicle(r);
  }
  p.RecalcRatings();
  return p;
}

// The full project's vehicles and clock, as a change of the project
// document takes them: document.Change(TProjectChange::OpenProject, FillFullProject).
inline void FillFullProject(TProject& project) {
  const TProject full = FullProject();
  project.Today = full.Today;
  project.RestoreTable(full.Table());
}

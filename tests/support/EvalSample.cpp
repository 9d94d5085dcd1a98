/*
 * Builds a fixed three-vehicle project rated against a pinned date, so tests can compare exact
 * figures. Each record starts from the shared sample vehicle and then gets its own five condition
 * codes.
 */
#include "support/EvalSample.h"

#include "support/EvaluationSample.h"

TDate SampleToday() { return TDate{2024, 6, 1}; }

namespace {

TVehicleRecord Vehicle(const char* description, const char* make, const char* model, int year, double price,
                       double mileage, int tires, int body, int engine, int drivetrain, int reliability) {
  TVehicleRecord r = SampleVehicle(description, make, model, year, price, mileage, 0);
  r.Tires = tires;
  r.Body = body;
  r.Engine = engine;
  r.Drivetrain = drivetrain;
  r.Reliability = reliability;
  return r;
}

}  // namespace

void FillSampleProject(TProject& project) {
  project.Today = SampleToday;
  project.ResetProject();
  project.AppendVehicle(Vehicle("Blue sedan", "Toyota", "Camry", 2019, 10000, 50000, 2, 2, 2, 2, 2));
  project.AppendVehicle(Vehicle("Caf\xe9 coup\xe9", "Renault", "Clio", 2024, 10000, 0, 4, 4, 4, 4, 4));
  TVehicleRecord old = Vehicle("Old estate", "Volvo", "V70", 2014, 4500, 1234567, 3, 7, 0, 1, 0);
  old.Accessories[0] = {"Tow bar", 100};
  old.Accessories[2] = {"", 250.5};
  project.AppendVehicle(old);
  // The records went in with a rating of 0, so this has to follow both the clock and the last
  // append.
  project.RecalcRatings();
}

#pragma once
// Small projects for the report and clipboard tests. Ratings are set by hand
// so the expected texts do not depend on the rating engine.

#include "core/Project.h"

inline constexpr TDate SampleDay{2024, 3, 7};

inline TVehicleRecord SampleVehicle(const char* description, const char* make, const char* model, int year,
                                    double price, double mileage, double rating) {
  TVehicleRecord r;
  r.Description = description;
  r.Make = make;
  r.Model = model;
  r.Year = year;
  r.Price = price;
  r.Mileage = mileage;
  r.Rating = rating;
  r.Tires = 3;
  r.Body = 2;
  r.Engine = 3;
  r.Drivetrain = 1;
  r.Reliability = 4;
  return r;
}

// Three vehicles: no accessories at all; a named accessory worth nothing;
// an unnamed valued one beside a named negative one (total -50).
inline TProject ThreeVehicleProject() {
  TProject p;
  p.ProjectFileName = "/home/ann/cars/Caf\xc3\xa9 run.car";  // UTF-8 on disk
  p.AppendVehicle(SampleVehicle("Family sedan", "Ford", "Taurus", 1990, 3500, 85000, 1234.5678));
  TVehicleRecord coupe = SampleVehicle("Red coupe", "Honda", "Civic", 1995, 5200.5, 52000.5, 987.654);
  coupe.Engine = 9;  // no word for it
  coupe.Accessories[1] = {"Roof rack", 0};
  p.AppendVehicle(coupe);
  TVehicleRecord wagon = SampleVehicle("Caf\xe9 wagon", "Volvo", "240", 1988, 2500, 120000, 1500);
  wagon.Accessories[0] = {"", 200};
  wagon.Accessories[2] = {"Old trailer", -250};
  p.AppendVehicle(wagon);
  return p;
}

#pragma once
// Lets GoogleTest show a vehicle's fields in failure messages, not its bytes.

#include <ostream>

#include "core/VehicleRecord.h"

inline void PrintTo(const TVehicleRecord& r, std::ostream* os) {
  *os << "[" << r.Description << " | " << r.Make << " | " << r.Model << " | " << r.Year << " | " << r.Price << " | "
      << r.Mileage << " | " << r.Tires << r.Body << r.Engine << r.Drivetrain << r.Reliability;
  for (const TAccessory& a : r.Accessories) *os << " | " << a.Name << "=" << a.Value;
  *os << " | rated " << r.Rating << "]";
}

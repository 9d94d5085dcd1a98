#pragma once
// A project of three vehicles rated on 1 June 2024, one in each band:
//   1 "Blue sedan"       $788.84   average
//   2 "Café coupé"       $333.33   best
//   3 "Old estate"       $1628.48  worst (a damaged body code, two accessories)

#include "core/Project.h"

TDate SampleToday();
// Replaces the project's vehicles with the three, rated, and sets its clock.
void FillSampleProject(TProject& project);

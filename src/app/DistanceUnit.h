#pragma once
// The distance unit the user reads and types, miles or kilometres: the one
// place the window and the command line ask, so that they agree.

#include "core/Units.h"
#include "platform/Settings.h"

// Miles until the settings keep the user's choice of unit.
inline TDistanceUnit DistanceUnitSetting(const TSettings& /*settings*/) { return TDistanceUnit::Miles; }

#pragma once
#include "core/Project.h"

// Today's date from the system clock, in local time.
TDate SystemToday();

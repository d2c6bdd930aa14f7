// SPDX-License-Identifier: MIT-0
// The table defines WITH_THE_THING for this unit alone.
#include "IThing.h"
#ifdef WITH_THE_THING
#include "TheRealThing.h"
#endif

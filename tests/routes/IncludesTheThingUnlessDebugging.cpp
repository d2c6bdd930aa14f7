// SPDX-License-Identifier: MIT-0
// A release build's flags define NDEBUG; the target's own do not.
#include "IThing.h"
#ifdef NDEBUG
#include "TheRealThing.h"
#endif

// SPDX-License-Identifier: MIT-0
// A unit of the concrete thing's stem: it may include its header; its target's other units not.
#include "TheRealThing.h"

// SPDX-License-Identifier: MIT-0
#include "../../src/TheRealThing.h"

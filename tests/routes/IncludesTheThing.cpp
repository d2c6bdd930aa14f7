// SPDX-License-Identifier: MIT-0
#include "TheRealThing.h"

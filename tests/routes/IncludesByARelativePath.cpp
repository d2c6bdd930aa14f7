// SPDX-License-Identifier: MIT-0
#include "../routes/TheRealThing.h"

// SPDX-License-Identifier: MIT-0
#pragma once

// A helper named beyond ASCII, that leads to the concrete thing.
#include "TheRealThing.h"

// SPDX-License-Identifier: MIT-0
// The table gives this unit alone an option that includes the concrete thing.
#include "IThing.h"

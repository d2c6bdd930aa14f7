// SPDX-License-Identifier: MIT-0
#include "IThing.h"

// SPDX-License-Identifier: MIT-0
#include "Helper.h"

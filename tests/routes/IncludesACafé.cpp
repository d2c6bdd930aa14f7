// SPDX-License-Identifier: MIT-0
// A unit and a header named beyond ASCII, each shown as written.
#include "Café.h"

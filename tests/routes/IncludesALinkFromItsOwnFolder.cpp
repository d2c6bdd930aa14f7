// SPDX-License-Identifier: MIT-0
// Cola.h is a link to the concrete thing's header, in a folder the table gives this unit alone.
#include "Cola.h"

// SPDX-License-Identifier: MIT-0
// Cola.h is a link to the concrete thing's header, made by the configure.
#include "Cola.h"

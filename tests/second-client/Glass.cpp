// SPDX-License-Identifier: MIT-0
#include "Glass.h"

// A string literal, so the pointer stays valid for the whole run.
const char* Glass::contents() const { return "water\n"; }

const char* glassLabel() { return "a glass of "; }

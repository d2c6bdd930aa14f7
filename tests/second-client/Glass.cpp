// SPDX-License-Identifier: MIT-0
#include "Glass.h"

std::string Glass::contents() { return "water\n"; }

std::string glassLabel() { return "a glass of "; }

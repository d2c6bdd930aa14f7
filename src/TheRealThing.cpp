// SPDX-License-Identifier: MIT-0
#include "TheRealThing.h"

#include <string>

// Each text carries its own newline, since getThingDetails adds none.
std::string TheRealThing::getName() { return "coke\n"; }

std::string TheRealThing::getType() { return "soft drink\n"; }

// SPDX-License-Identifier: MIT-0
#include "TheRealThing.h"

std::string TheRealThing::getName() { return "coke\n"; }

std::string TheRealThing::getType() { return "soft drink\n"; }

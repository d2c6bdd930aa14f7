// SPDX-License-Identifier: MIT-0
#include "TheRealThing.h"

#include <string>

namespace decoupled {

// Bare text with no line end; writeThingDetails adds the newline after each.
std::string TheRealThing::getName() const { return "coke"; }

std::string TheRealThing::getType() const { return "soft drink"; }

} // namespace decoupled

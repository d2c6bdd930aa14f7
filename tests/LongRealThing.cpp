// SPDX-License-Identifier: MIT-0
// The real thing as a test builds it, linked with the program's own main in place of the real
// one: its name outgrows every output buffer, so the run's output goes out in several writes.
#include "TheRealThing.h"

#include <string>

std::string TheRealThing::getName() { return std::string(65536, 'x') + '\n'; }

std::string TheRealThing::getType() { return "soft drink\n"; }

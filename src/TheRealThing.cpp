#include "TheRealThing.h"

std::string TheRealThing::getName() { return "coke\n"; }

std::string TheRealThing::getType() { return "soft drink\n"; }

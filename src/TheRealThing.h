// SPDX-License-Identifier: MIT-0
#pragma once

#include "IThing.h"

#include <string>

// Queries are non-const, like this IThing's; other builds link different definitions.
class TheRealThing : public IThing {
public:
    std::string getName() override;
    std::string getType() override;
};

// SPDX-License-Identifier: MIT-0
#pragma once

#include "IThing.h"

#include <string>

namespace decoupled {

// main hands one of these to Decoupled as an IThing; its answers are fixed.
class TheRealThing : public IThing {
public:
    std::string getName() const override;
    std::string getType() const override;
};

} // namespace decoupled

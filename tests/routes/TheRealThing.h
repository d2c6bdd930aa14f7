// SPDX-License-Identifier: MIT-0
#pragma once

#include "IThing.h"

// The concrete thing that the routes' units must not reach.
class TheRealThing : public IThing {
public:
    int size() const override { return 1; }
};

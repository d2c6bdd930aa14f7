// SPDX-License-Identifier: MIT-0
#pragma once

#include "IGlass.h"

// The concrete glass, whose one override returns a fixed text.
class Glass : public IGlass {
public:
    const char* contents() const override;
};

const char* glassLabel();

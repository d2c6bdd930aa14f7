// SPDX-License-Identifier: MIT-0
#pragma once

#include "IGlass.h"

#include <string>

class Glass : public IGlass {
public:
    std::string contents() override;
};

std::string glassLabel();

// SPDX-License-Identifier: MIT-0
#pragma once

#include "IGlass.h"

#include <memory>
#include <string>

class GlassHolder {
public:
    explicit GlassHolder(std::unique_ptr<IGlass> held);
    std::string describe();

private:
    std::unique_ptr<IGlass> glass;
};

// SPDX-License-Identifier: MIT-0
#include "GlassHolder.h"

#include <utility>

std::string glassLabel(); // the glass's unit defines it

GlassHolder::GlassHolder(std::unique_ptr<IGlass> held) : glass(std::move(held)) {}

std::string GlassHolder::describe() { return glassLabel() + glass->contents(); }

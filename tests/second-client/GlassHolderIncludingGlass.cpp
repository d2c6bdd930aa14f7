// SPDX-License-Identifier: MIT-0
#include "Glass.h"
#include "GlassHolder.h"

#include <utility>

GlassHolder::GlassHolder(std::unique_ptr<IGlass> held) : glass(std::move(held)) {}

std::string GlassHolder::describe() { return glassLabel() + glass->contents(); }

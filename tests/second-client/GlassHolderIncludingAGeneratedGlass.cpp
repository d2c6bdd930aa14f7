// SPDX-License-Identifier: MIT-0
#include "GeneratedGlass.h" // written by the build, in its own folder
#include "GlassHolder.h"

#include <utility>

GlassHolder::GlassHolder(std::unique_ptr<IGlass> held) : glass(std::move(held)) {}

std::string GlassHolder::describe() { return glass->contents(); }

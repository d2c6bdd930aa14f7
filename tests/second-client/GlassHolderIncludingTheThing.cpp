// SPDX-License-Identifier: MIT-0
#include "GlassHolder.h"

// The concrete thing of the project taken, in the form that way of taking it uses.
#include THE_THING

#include <utility>

GlassHolder::GlassHolder(std::unique_ptr<IGlass> held) : glass(std::move(held)) {}

std::string GlassHolder::describe() { return glass->contents(); }

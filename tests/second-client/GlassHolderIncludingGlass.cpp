// SPDX-License-Identifier: MIT-0
#include "Glass.h"
#include "GlassHolder.h"

#include <utility>

// Nothing of the glass is used: knowing its header is the fault.
GlassHolder::GlassHolder(std::unique_ptr<IGlass> held) : glass(std::move(held)) {}

std::string GlassHolder::describe() { return glass->contents(); }

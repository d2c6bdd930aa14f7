// SPDX-License-Identifier: MIT-0
#include "GlassHolder.h"

// Only a flag of the build's own compile brings the concrete glass in.
#ifdef GLASS_HOLDER_SEES_THE_GLASS
#include "Glass.h"
#endif

#include <utility>

GlassHolder::GlassHolder(std::unique_ptr<IGlass> held) : glass(std::move(held)) {}

std::string GlassHolder::describe() { return glass->contents(); }

// SPDX-License-Identifier: MIT-0
#include "GlassHolder.h"

// Only a flag of the build's own compile brings the concrete glass in.
#ifdef GLASS_HOLDER_SEES_THE_GLASS
#include "Glass.h"
#endif

#include <cstdio>

GlassHolder::GlassHolder(const IGlass& held) : glass(&held) {}

void GlassHolder::describe() const { std::fputs(glass->contents(), stdout); }

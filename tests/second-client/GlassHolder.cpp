// SPDX-License-Identifier: MIT-0
#include "GlassHolder.h"

#include <cstdio>

GlassHolder::GlassHolder(const IGlass& held) : glass(&held) {}

// fputs adds no newline; the glass's text brings its own.
void GlassHolder::describe() const { std::fputs(glass->contents(), stdout); }

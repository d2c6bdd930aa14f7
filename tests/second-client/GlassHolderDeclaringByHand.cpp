// SPDX-License-Identifier: MIT-0
#include "GlassHolder.h"

#include <cstdio>

const char* glassLabel(); // the glass's unit defines it

GlassHolder::GlassHolder(const IGlass& held) : glass(&held) {}

void GlassHolder::describe() const {
    std::fputs(glassLabel(), stdout);
    std::fputs(glass->contents(), stdout);
}

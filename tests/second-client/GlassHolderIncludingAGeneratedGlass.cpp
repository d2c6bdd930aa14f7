// SPDX-License-Identifier: MIT-0
#include "GeneratedGlass.h" // written by the build, in its own folder
#include "GlassHolder.h"

#include <cstdio>

GlassHolder::GlassHolder(const IGlass& held) : glass(&held) {}

void GlassHolder::describe() const { std::fputs(glass->contents(), stdout); }

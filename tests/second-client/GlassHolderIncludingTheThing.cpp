// SPDX-License-Identifier: MIT-0
#include "GlassHolder.h"

// The concrete thing of the project taken, in the form that way of taking it uses.
#include THE_THING

#include <cstdio>

GlassHolder::GlassHolder(const IGlass& held) : glass(&held) {}

void GlassHolder::describe() const { std::fputs(glass->contents(), stdout); }

// SPDX-License-Identifier: MIT-0
#include "Glass.h"
#include "GlassHolder.h"

#include <cstdio>

// Nothing of the glass is used: knowing its header is the fault.
GlassHolder::GlassHolder(const IGlass& held) : glass(&held) {}

void GlassHolder::describe() const { std::fputs(glass->contents(), stdout); }

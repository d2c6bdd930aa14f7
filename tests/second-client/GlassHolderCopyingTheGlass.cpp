// SPDX-License-Identifier: MIT-0
#include "GlassHolder.h"

#include <cstdio>

// The concrete glass's declaration written out rather than included: its code is not ours.
class Glass : public IGlass {
public:
    const char* contents() const override;
};

GlassHolder::GlassHolder(const IGlass& held) : glass(&held) {}

void GlassHolder::describe() const {
    const Glass spare;
    std::fputs(spare.contents(), stdout);
    std::fputs(glass->contents(), stdout);
}

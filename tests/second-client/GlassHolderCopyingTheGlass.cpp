// SPDX-License-Identifier: MIT-0
#include "GlassHolder.h"

#include <memory>
#include <utility>

// The concrete glass's declaration written out rather than included: its code is not ours.
class Glass : public IGlass {
public:
    std::string contents() override;
};

GlassHolder::GlassHolder(std::unique_ptr<IGlass> held)
    : glass(held ? std::move(held) : std::make_unique<Glass>()) {}

std::string GlassHolder::describe() { return glass->contents(); }

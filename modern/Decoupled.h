// SPDX-License-Identifier: MIT-0
#pragma once

#include "IThing.h"

#include <memory>
#include <ostream>

namespace decoupled {

// Owns one thing, known only through IThing, and writes its details where it is told.
class Decoupled {
public:
    // Throws std::invalid_argument for a null thing, rather than fail at its first use.
    explicit Decoupled(std::unique_ptr<IThing> newThing);

    // Writes the name, then the type, a line each.
    void writeThingDetails(std::ostream& out) const;

private:
    // Never replaced and never moved out, so a holder always has its thing.
    const std::unique_ptr<IThing> thing;
};

} // namespace decoupled

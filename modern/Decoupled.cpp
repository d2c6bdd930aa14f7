// SPDX-License-Identifier: MIT-0
#include "Decoupled.h"
#include "IThing.h"

#include <memory>
#include <ostream>
#include <stdexcept>
#include <string> // NOLINT(misc-include-cleaner): the strings written here, and their operator<<
#include <utility>

namespace decoupled {

Decoupled::Decoupled(std::unique_ptr<IThing> newThing) : thing(std::move(newThing)) {
    if (!thing) {
        throw std::invalid_argument("Decoupled: the thing is null");
    }
}

void Decoupled::writeThingDetails(std::ostream& out) const {
    out << thing->getName() << '\n' << thing->getType() << '\n';
}

} // namespace decoupled

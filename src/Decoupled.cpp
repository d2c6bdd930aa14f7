// SPDX-License-Identifier: MIT-0
#include "Decoupled.h"

#include <iostream>
#include <utility>

Decoupled::Decoupled() = default;

Decoupled::~Decoupled() = default;

void Decoupled::setThing(std::unique_ptr<IThing> newThing) {
    // A plain move-assignment would store the new thing before deleting the
    // old one; the old one must be gone first.
    thing.reset();
    thing = std::move(newThing);
}

void Decoupled::getThingDetails() {
    if (!thing) {
        return;
    }
    std::cout << thing->getName();
    std::cout << thing->getType();
}

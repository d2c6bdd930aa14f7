// SPDX-License-Identifier: MIT-0
#include "Decoupled.h"
#include "IThing.h"

#include <iostream>
#include <memory>
#include <string>
#include <utility>

Decoupled::Decoupled() = default;

Decoupled::~Decoupled() = default;

void Decoupled::setThing(std::unique_ptr<IThing> newThing) {
    // A plain move-assignment stores the new thing before it deletes the old one, so
    // whatever the old thing's destructor reaches would find the new thing here already.
    // Emptied first, the holder holds nothing while the old thing goes.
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

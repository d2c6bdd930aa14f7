// SPDX-License-Identifier: MIT-0
#include "Decoupled.h"
#include "IThing.h"

#include <iostream>
#include <memory>
#include <string> // NOLINT(misc-include-cleaner): the strings written here, and their operator<<
#include <utility>

Decoupled::Decoupled() = default;

Decoupled::~Decoupled() = default;

void Decoupled::setThing(std::unique_ptr<IThing> newThing) {
    // Emptied first: a plain move-assignment would store the new thing before it deletes the old
    // one, whose destructor would then find the new thing here already.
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

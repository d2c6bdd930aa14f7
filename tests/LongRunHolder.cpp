// SPDX-License-Identifier: MIT-0
// The holder as the long run builds it, linked with the program's own main and things in place of
// the real one: whatever thing main hands it, it writes the thing's name over and over, past
// 64 KiB, so that the run's output goes out in several writes and the first to fail comes in the
// middle of the run. Neither a new thing nor a new client changes the holder, so the run stays
// long after either.
#include "Decoupled.h"
#include "IThing.h"

#include <cstddef>
#include <iostream>
#include <memory>
#include <string>
#include <utility>

namespace {

constexpr std::size_t outgrown = std::size_t{64} * 1024;

} // namespace

Decoupled::Decoupled() = default;

Decoupled::~Decoupled() = default;

void Decoupled::setThing(std::unique_ptr<IThing> newThing) {
    thing.reset();
    thing = std::move(newThing);
}

void Decoupled::getThingDetails() {
    if (!thing) {
        return;
    }
    const std::string name = thing->getName();
    std::string names;
    // An empty name stays short, which the long-run cases report.
    while (!name.empty() && names.size() <= outgrown) {
        names += name;
    }
    std::cout << names;
    std::cout << thing->getType();
}

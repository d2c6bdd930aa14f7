// SPDX-License-Identifier: MIT-0
#pragma once

#include "IThing.h"

#include <memory>

// Owns at most one thing, known only through IThing, and writes its details to standard output.
class Decoupled {
public:
    Decoupled();
    ~Decoupled();

    Decoupled(const Decoupled&) = delete;
    Decoupled& operator=(const Decoupled&) = delete;
    Decoupled(Decoupled&&) = delete;
    Decoupled& operator=(Decoupled&&) = delete;

    // Destroys the thing held so far, then takes the new one; an empty pointer leaves it empty.
    void setThing(std::unique_ptr<IThing> newThing);

    // Writes the name, then the type, exactly as the thing returns them; an empty holder, nothing.
    void getThingDetails();

private:
    std::unique_ptr<IThing> thing;
};

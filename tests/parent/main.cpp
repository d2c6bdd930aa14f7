// SPDX-License-Identifier: MIT-0
#include "Decoupled.h"
#include "TheRealThing.h"

#include <memory>

// Gives a Decoupled holder a TheRealThing, then asks for its details.
int main() {
    Decoupled holder;
    holder.setThing(std::make_unique<TheRealThing>());
    holder.getThingDetails();
}

// SPDX-License-Identifier: MIT-0
// main.cpp as a consumer of the install writes it: the headers under decoupled/.
#include <decoupled/Decoupled.h>
#include <decoupled/TheRealThing.h>

#include <memory>

int main() {
    Decoupled holder;
    holder.setThing(std::make_unique<TheRealThing>());
    holder.getThingDetails();
}

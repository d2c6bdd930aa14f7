// SPDX-License-Identifier: MIT-0
#include "Decoupled.h"
#include "TheRealThing.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>

// The composition root: the one place that names a concrete class.
int main() {
    std::cout << "main\n";
    const decoupled::Decoupled holder(std::make_unique<decoupled::TheRealThing>());
    holder.writeThingDetails(std::cout);
    std::cout << "main:END\n";
    if (!std::cout.flush()) {
        std::perror("decoupled: write error");
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

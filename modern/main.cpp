// SPDX-License-Identifier: MIT-0
#include "Decoupled.h"
#include "TheRealThing.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>

namespace {

// Output that never arrived is a failure, as with the standard tools: say why, exit 1. A
// failed write sets errno, and the stream's error flag stays set.
int exitStatusOfTheWrites() {
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        std::perror("decoupled: write error");
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

} // namespace

// The composition root: the one place that names a concrete class.
int main() {
    const decoupled::Decoupled holder(std::make_unique<decoupled::TheRealThing>());

    std::cout << "main\n";
    holder.writeThingDetails(std::cout);
    std::cout << "main:END\n";
    return exitStatusOfTheWrites();
}

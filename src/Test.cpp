// SPDX-License-Identifier: MIT-0
#include "Decoupled.h"
#include "TheRealThing.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>

int main() {
    // Fully buffered, even on a terminal: the output leaves in one write, at the end.
    static_cast<void>(std::setvbuf(stdout, nullptr, _IOFBF, BUFSIZ));

    std::cout << "main\n";
    Decoupled holder;
    holder.setThing(std::make_unique<TheRealThing>());
    holder.getThingDetails();
    std::cout << "main:END\n";
    // Output that never arrived is a failure, as with the standard tools. A failed write
    // sets errno, and the stream's error flag stays set.
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        std::perror("decoupled: write error");
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

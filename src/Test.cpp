// SPDX-License-Identifier: MIT-0
#include "Decoupled.h"
#include "TheRealThing.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>

namespace {

// Output that never arrived is a failure, as with the standard tools: say why, exit 1. Some file
// systems report a failed write only at the close; the streams flushed at exit must not reach it.
int closeStandardOutput() {
    if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0) {
        std::cout.rdbuf(nullptr);
        std::wcout.rdbuf(nullptr);
        // NOLINTNEXTLINE(cppcoreguidelines-owning-memory): the C library owns stdout
        if (std::fclose(stdout) == 0) {
            return EXIT_SUCCESS;
        }
    }
    std::perror("decoupled: write error");
    return EXIT_FAILURE;
}

} // namespace

int main() {
    std::cout << "main\n";
    Decoupled holder;
    holder.setThing(std::make_unique<TheRealThing>());
    holder.getThingDetails();
    std::cout << "main:END\n";
    return closeStandardOutput();
}

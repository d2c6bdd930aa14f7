// SPDX-License-Identifier: MIT-0
#include "Decoupled.h"
#include "TheRealThing.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>

namespace {
int closeStandardOutput();
} // namespace

// The composition root: the one place that names a concrete class.
int main() {
    const decoupled::Decoupled holder(std::make_unique<decoupled::TheRealThing>());

    std::cout << "main\n";
    holder.writeThingDetails(std::cout);
    std::cout << "main:END\n";
    return closeStandardOutput();
}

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

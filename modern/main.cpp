// SPDX-License-Identifier: MIT-0
#include "Decoupled.h"
#include "TheRealThing.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>

namespace {

// Output that never arrived is a failure, as with the standard Unix tools: say why on standard
// error and exit 1. The whole output leaves in the one write of this flush (main makes the
// stream fully buffered); a longer output could fail an earlier write and leave no reason.
int flushStandardOutput() {
    errno = 0;
    if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0) {
        return EXIT_SUCCESS;
    }
    if (errno == 0) {
        static_cast<void>(std::fputs("decoupled: write error\n", stderr));
    } else {
        std::perror("decoupled: write error");
    }
    return EXIT_FAILURE;
}

} // namespace

// The composition root: the one place that names a concrete class.
int main() {
    // Fully buffered, even on a terminal, where each line would leave on its own.
    static_cast<void>(std::setvbuf(stdout, nullptr, _IOFBF, BUFSIZ));
    std::cout << "main\n";
    const decoupled::Decoupled holder(std::make_unique<decoupled::TheRealThing>());
    holder.writeThingDetails(std::cout);
    std::cout << "main:END\n";
    return flushStandardOutput();
}

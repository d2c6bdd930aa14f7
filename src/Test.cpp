// SPDX-License-Identifier: MIT-0
#include "Decoupled.h"
#include "TheRealThing.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>

namespace {

// Output that never arrived is a failure, as with the standard Unix tools: say why on
// standard error and exit 1. The reason is the C library's for the write that the final
// flush made; a failure before that one (an output longer than the buffer) may leave none.
int flushStandardOutput() {
    errno = 0;
    if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0 && std::cout.good()) {
        return EXIT_SUCCESS;
    }
    const int reason = errno;
    std::string line = "decoupled: write error";
    if (reason != 0) {
        line += ": ";
        line += std::strerror(reason);
    }
    std::cerr << line + '\n';
    return EXIT_FAILURE;
}

} // namespace

int main() {
    // Fully buffered, so that the whole output leaves in one write at the end, whose
    // failure flushStandardOutput sees, even on a terminal.
    static_cast<void>(std::setvbuf(stdout, nullptr, _IOFBF, BUFSIZ));

    std::cout << "main\n";
    Decoupled holder;
    holder.setThing(std::make_unique<TheRealThing>());
    holder.getThingDetails();
    std::cout << "main:END\n";
    return flushStandardOutput();
}

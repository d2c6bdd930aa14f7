// SPDX-License-Identifier: MIT-0
#include "Decoupled.h"
#include "TheRealThing.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>

namespace {

// The whole output goes out in one write at the final flush, whatever standard output is. A
// terminal would otherwise get a write per line, and a line lost there leaves std::cout good
// and the reason gone by the time anyone asks. Should the C library refuse, which here it can
// only for want of memory, the stream is left unbuffered, where a failed write sets std::cout
// bad as well.
void bufferStandardOutputFully() {
    static_cast<void>(std::setvbuf(stdout, nullptr, _IOFBF, BUFSIZ));
}

// Output that never reached its destination is a failure, as with the standard Unix tools:
// say so on standard error and exit non-zero.
int flushAndReport() {
    errno = 0;
    std::cout.flush();
    if (std::cout) {
        return EXIT_SUCCESS;
    }
    const int reason = errno;
    std::cerr << "decoupled: write error";
    if (reason != 0) {
        std::cerr << ": " << std::strerror(reason);
    }
    std::cerr << '\n';
    return EXIT_FAILURE;
}

} // namespace

int main() {
    bufferStandardOutputFully();
    std::cout << "main\n";
    Decoupled holder;
    holder.setThing(std::make_unique<TheRealThing>());
    holder.getThingDetails();
    std::cout << "main:END\n";
    return flushAndReport();
}

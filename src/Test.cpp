// SPDX-License-Identifier: MIT-0
#include "Decoupled.h"
#include "ReasonKeepingBuffer.h"
#include "TheRealThing.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>

namespace {

// An output that fits the buffer goes out in one write at the final flush, whatever standard
// output is; a longer one in several. A terminal would otherwise get a write per line, and a
// line lost there leaves std::cout good and the reason gone by the time anyone asks. Should the
// C library refuse, which here it can only for want of memory, the stream is left unbuffered,
// where a failed write sets std::cout bad as well.
void bufferStandardOutputFully() {
    static_cast<void>(std::setvbuf(stdout, nullptr, _IOFBF, BUFSIZ));
}

// Output that never reached its destination is a failure, as with the standard Unix tools:
// say so on standard error, with the reason the first failed write gave, and exit non-zero.
int flushAndReport(const ReasonKeepingBuffer& output) {
    std::cout.flush();
    if (std::cout) {
        return EXIT_SUCCESS;
    }
    const int reason = output.reason();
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
    // Not const: std::cout writes through it, which would modify a const object.
    ReasonKeepingBuffer output(std::cout); // NOLINT(misc-const-correctness)
    std::cout << "main\n";
    Decoupled holder;
    holder.setThing(std::make_unique<TheRealThing>());
    holder.getThingDetails();
    std::cout << "main:END\n";
    return flushAndReport(output);
}

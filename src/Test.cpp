#include "Decoupled.h"
#include "TheRealThing.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>

namespace {

// Output that never reached its destination is a failure, as with the
// standard Unix tools: say so on standard error and exit non-zero.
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
    std::cout << "main\n";
    Decoupled holder;
    holder.setThing(std::make_unique<TheRealThing>());
    holder.getThingDetails();
    std::cout << "main:END\n";
    return flushAndReport();
}

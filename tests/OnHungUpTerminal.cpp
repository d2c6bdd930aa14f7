// SPDX-License-Identifier: MIT-0
// Usage: on_hung_up_terminal PROGRAM [ARGUMENT...]
// Runs PROGRAM with its standard output on a terminal that has hung up, as after a closed
// terminal window or a dropped remote session: every write to it fails. A shell cannot set
// that up; the rest of the run (other streams, exit status, time limit) is the caller's.
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <iterator>
// POSIX declares posix_openpt and the other pseudo-terminal calls in <stdlib.h>, not <cstdlib>.
#include <stdlib.h> // NOLINT(modernize-deprecated-headers)
#include <unistd.h>

namespace {

int fail(const char* what) {
    std::perror(what);
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        static_cast<void>(std::fputs("usage: on_hung_up_terminal PROGRAM [ARGUMENT...]\n", stderr));
        return EXIT_FAILURE;
    }
    const int primary = posix_openpt(O_RDWR | O_NOCTTY);
    if (primary == -1 || grantpt(primary) == -1 || unlockpt(primary) == -1) {
        return fail("pseudo-terminal");
    }
    const char* name = ptsname(primary);
    // Never this process's controlling terminal, nor the program's.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): open is variadic in POSIX
    const int secondary = name == nullptr ? -1 : open(name, O_WRONLY | O_NOCTTY);
    if (secondary == -1) {
        return fail("opening the terminal");
    }
    close(primary); // the other end goes: the terminal hangs up
    if (dup2(secondary, STDOUT_FILENO) == -1) {
        return fail("dup2");
    }
    if (secondary != STDOUT_FILENO) {
        close(secondary);
    }
    // The program's argument vector is ours without its first word.
    char** const command = std::next(argv);
    execv(*command, command);
    return fail(*command);
}

// SPDX-License-Identifier: MIT-0
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

// Starts a program as a child process with the platform's own means: one implementation for
// POSIX systems, one for Windows, chosen by the build.

enum class Output {
    Captured,       // into a file the launcher reads back
    Closed,         // no standard output at all
    Full,           // a device that is always full
    HungUpTerminal, // a pseudo-terminal whose other end has closed
    ReadOnly,       // the null device, opened for reading only
};
enum class Input { Empty, Closed };

struct Launch {
    std::vector<std::string> arguments;
    Output output;
    Input input;
    // Empty for the program under test; the launcher's own tests run others.
    std::string program{};
    // A child still running then is killed, reaped, and the launch fails.
    std::chrono::milliseconds limit = std::chrono::seconds(20);
};

struct Outcome {
    int exitStatus;
    std::string out;
    std::string err;
};

// Why this platform cannot set up the launch, or nothing when it can.
std::optional<std::string> unsupported(const Launch& launch);

// Runs the program to its end; returns its exit status and everything it wrote. Throws
// std::runtime_error when the launch cannot be set up, or when the program outlives its limit.
Outcome run(const Launch& launch);

#pragma once

#include <optional>
#include <string>
#include <vector>

// Starts the program as a child process with the platform's own means: one implementation
// for POSIX systems, one for Windows, chosen by the build.

enum class Output { Captured, Closed, Full };
enum class Input { Empty, Closed };

struct Launch {
    std::vector<std::string> arguments;
    Output output;
    Input input;
};

struct Outcome {
    int exitStatus;
    std::string out;
    std::string err;
};

// Why this platform cannot set up the launch, or nothing when it can.
std::optional<std::string> unsupported(const Launch& launch);

// Runs the program to its end; returns its exit status and everything it wrote.
Outcome run(const Launch& launch);

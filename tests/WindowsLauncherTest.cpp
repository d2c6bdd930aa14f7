// SPDX-License-Identifier: MIT-0
#include "ProgramLauncher.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// The launcher's own cases, with a program every Windows has: cmd.exe, without its AutoRun
// commands (/d).

namespace {

Launch command(std::vector<std::string> words, std::chrono::milliseconds limit) {
    words.insert(words.begin(), {"/d", "/c"});
    return {std::move(words), Output::Captured, Input::Empty, "cmd.exe", limit};
}

TEST(WindowsLauncher, RunsTheProgramAskedForAndReturnsItsExitStatus) {
    const Outcome outcome = run(command({"exit", "7"}, std::chrono::seconds(20)));
    EXPECT_EQ(outcome.exitStatus, 7);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, "");
}

// Counting from 0 to 1 in steps of 0 never ends, whatever the input.
TEST(WindowsLauncher, KillsAProgramThatOutlivesItsLimitAndFails) {
    const Launch endless =
        command({"for", "/l", "%i", "in", "(0,0,1)", "do", "@rem"}, std::chrono::milliseconds(500));
    try {
        run(endless);
        FAIL() << "a program that never ends came back";
    } catch (const std::runtime_error& error) {
        // Not any failure to start it: the limit is what ended it.
        EXPECT_NE(std::string(error.what()).find("still running after 500 ms"), std::string::npos)
            << error.what();
    }
}

} // namespace

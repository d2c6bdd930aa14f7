// SPDX-License-Identifier: MIT-0
#include "ProgramLauncher.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <stdexcept>
#include <string>
#include <sys/wait.h>

namespace {

// The launch fails, saying which program ran over which limit, and leaves no child behind.
TEST(Launcher, KillsAndReapsAProgramThatOutlivesItsLimit) {
    // exec: the shell becomes the sleeping program, so killing it leaves nothing running.
    const Launch launch{{"-c", "exec sleep 30"},
                        Output::Captured,
                        Input::Empty,
                        "/bin/sh",
                        std::chrono::milliseconds(200)};
    try {
        run(launch);
        FAIL() << "the program ended within its limit";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "/bin/sh was still running after 200 ms, and was killed");
    }
    errno = 0;
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

} // namespace

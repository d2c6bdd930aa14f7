// SPDX-License-Identifier: MIT-0
#include "ProgramLauncher.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <ostream>
#include <string>

namespace {

constexpr const char* fullRun = "main\ncoke\nsoft drink\nmain:END\n";

// The program writes "\n"; a platform whose C runtime writes text files with CR LF (Windows)
// translates it on the way out.
std::string asWritten(const std::string& text) {
#ifdef _WIN32
    std::string translated;
    for (const char character : text) {
        translated += character == '\n' ? std::string("\r\n") : std::string(1, character);
    }
    return translated;
#else
    return text;
#endif
}

// The reason is the platform's own wording of the error.
std::string writeError(int reason) {
    return std::string("decoupled: write error: ") + std::strerror(reason) + "\n";
}

struct Case {
    std::string name;
    Launch launch;
    Outcome expected;
};

// Stops gtest from byte-dumping the struct, padding included, when it registers the cases.
void PrintTo(const Case& tested, std::ostream* out) { *out << tested.name; }

class Program : public testing::TestWithParam<Case> {};

TEST_P(Program, Run) {
    if (const auto reason = unsupported(GetParam().launch)) {
        GTEST_SKIP() << *reason;
    }
    const Outcome outcome = run(GetParam().launch);
    const Outcome& expected = GetParam().expected;
    EXPECT_EQ(outcome.exitStatus, expected.exitStatus);
    EXPECT_EQ(outcome.out, asWritten(expected.out));
    EXPECT_EQ(outcome.err, asWritten(expected.err));
}

INSTANTIATE_TEST_SUITE_P(
    Runs, Program,
    testing::Values(
        Case{"Plain", {{}, Output::Captured, Input::Empty}, {0, fullRun, ""}},
        Case{"IgnoresArguments",
             {{"--help", "-x", "", "some file"}, Output::Captured, Input::Empty},
             {0, fullRun, ""}},
        Case{"IgnoresClosedInput", {{}, Output::Captured, Input::Closed}, {0, fullRun, ""}},
        Case{"ReportsClosedOutput", {{}, Output::Closed, Input::Empty}, {1, "", writeError(EBADF)}},
        Case{"ReportsFullOutput", {{}, Output::Full, Input::Empty}, {1, "", writeError(ENOSPC)}},
        Case{"ReportsHungUpTerminal",
             {{}, Output::HungUpTerminal, Input::Empty},
             {1, "", writeError(EIO)}},
        // Windows' C runtime too says EBADF for WriteFile's ERROR_ACCESS_DENIED.
        Case{"ReportsOutputThatRefusesWrites",
             {{}, Output::ReadOnly, Input::Empty},
             {1, "", writeError(EBADF)}}),
    [](const testing::TestParamInfo<Case>& tested) { return tested.param.name; });

} // namespace

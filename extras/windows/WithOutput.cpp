// SPDX-License-Identifier: MIT-0
// Usage: with_output inherited|closed|read-only PROGRAM [ARGUMENT...]
// Runs PROGRAM with the standard output handle asked for, which no shell can hand a Windows
// program: this program's own, none at all, or the null device opened for reading only. The
// program gets no standard input, and its standard error is this program's standard output,
// so that one stream holds everything it says, followed by "exit N" with its exit status.
#include <windows.h>

#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Quotes one argument so that the C runtime splits the command line back into the same words.
std::string quoted(const std::string& argument) {
    if (!argument.empty() && argument.find_first_of(" \t\n\v\"") == std::string::npos) {
        return argument;
    }
    std::string result = "\"";
    std::size_t backslashes = 0;
    for (const char character : argument) {
        if (character == '\\') {
            ++backslashes;
            continue;
        }
        // Backslashes double only where a quote follows them.
        result.append(character == '"' ? 2 * backslashes + 1 : backslashes, '\\');
        backslashes = 0;
        result += character;
    }
    result.append(2 * backslashes, '\\');
    return result + '"';
}

int fail(const std::string& what) {
    std::fprintf(stderr, "with_output: %s failed with error %lu\n", what.c_str(), GetLastError());
    return EXIT_FAILURE;
}

// Runs WORDS, a program and its arguments, with OUTPUT and ERRORS as its standard output and
// error, waits for it and writes its exit status.
int run(const std::vector<std::string>& words, HANDLE output, HANDLE errors) {
    std::string line = quoted(words.front());
    for (auto word = std::next(words.begin()); word != words.end(); ++word) {
        line += ' ' + quoted(*word);
    }
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = output;
    startup.hStdError = errors;
    PROCESS_INFORMATION child{};
    // CreateProcess may write into the command line.
    if (CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                       &child) == 0) {
        return fail("starting " + line);
    }
    DWORD status = 0;
    if (WaitForSingleObject(child.hProcess, INFINITE) != WAIT_OBJECT_0 ||
        GetExitCodeProcess(child.hProcess, &status) == 0) {
        return fail("waiting for " + line);
    }
    std::printf("exit %lu\n", status);
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: with_output inherited|closed|read-only PROGRAM [ARGUMENT...]\n", stderr);
        return EXIT_FAILURE;
    }
    const std::string mode = argv[1];
    HANDLE ours = GetStdHandle(STD_OUTPUT_HANDLE);
    if (SetHandleInformation(ours, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT) == 0) {
        return fail("making standard output inheritable");
    }
    SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE output = nullptr;
    if (mode == "inherited") {
        output = ours;
    } else if (mode == "read-only") {
        output = CreateFileA("NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inheritable,
                             OPEN_EXISTING, 0, nullptr);
        if (output == INVALID_HANDLE_VALUE) {
            return fail("opening NUL");
        }
    } else if (mode != "closed") {
        std::fprintf(stderr, "with_output: no output '%s'\n", mode.c_str());
        return EXIT_FAILURE;
    }
    return run({argv + 2, argv + argc}, output, ours);
}

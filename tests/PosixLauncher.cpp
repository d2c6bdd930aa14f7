// SPDX-License-Identifier: MIT-0
#include "ProgramLauncher.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>

// POSIX has the program declare it; not every system's headers do.
// NOLINTNEXTLINE(readability-redundant-declaration,cppcoreguidelines-avoid-non-const-global-variables)
extern char** environ;

namespace {

// Not in POSIX, but where it is, every write to it fails with ENOSPC.
constexpr const char* alwaysFullDevice = "/dev/full";

[[noreturn]] void fail(int error, const std::string& what) {
    throw std::runtime_error(what + ": " + std::strerror(error));
}

// For the calls that return their error.
void check(int error, const std::string& what) {
    if (error != 0) {
        fail(error, what);
    }
}

// For the calls that return -1 and leave their error in errno.
void checkResult(int result, const std::string& what) {
    if (result == -1) {
        fail(errno, what);
    }
}

// Owns one open descriptor, moved to 3 or above and closed on exec. Opened while standard
// input, output or error is closed, it would take that number, and the child's set-up, which
// fills those numbers, would replace it before handing it on.
class Descriptor {
public:
    Descriptor(int opened, const std::string& what)
        : descriptor(aboveStandardStreams(opened, what)) {}
    ~Descriptor() {
        if (descriptor >= 0) {
            close(descriptor);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor(Descriptor&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}
    Descriptor& operator=(Descriptor&&) = delete;

    int get() const { return descriptor; }

private:
    static int aboveStandardStreams(int opened, const std::string& what) {
        checkResult(opened, what);
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): fcntl is variadic in POSIX
        const int moved = fcntl(opened, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
        const int error = errno;
        close(opened);
        if (moved == -1) {
            fail(error, "fcntl F_DUPFD_CLOEXEC");
        }
        return moved;
    }

    int descriptor;
};

// The terminal end a program holds once whoever held the other end has gone, as after a
// closed terminal window or a dropped remote session: every write to it fails.
Descriptor openHungUpTerminal() {
    const Descriptor primary(posix_openpt(O_RDWR | O_NOCTTY), "posix_openpt");
    checkResult(grantpt(primary.get()), "grantpt");
    checkResult(unlockpt(primary.get()), "unlockpt");
    const char* name = ptsname(primary.get());
    if (name == nullptr) {
        fail(errno, "ptsname");
    }
    // Never the launcher's controlling terminal, nor the child's.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): open is variadic in POSIX
    Descriptor secondary(open(name, O_RDWR | O_NOCTTY | O_CLOEXEC), name);
    return secondary;
} // closing the primary end here hangs the terminal up

std::string temporaryDirectory() {
    const char* chosen = std::getenv("TMPDIR");
    return chosen != nullptr && *chosen != '\0' ? chosen : "/tmp";
}

// A temporary file the child writes into; unlike a pipe it cannot fill up and block the
// child, so it is read once the child has ended. Its name goes at once: nothing is left
// behind, however the run ends.
class CaptureFile {
public:
    CaptureFile() : file(openNameless()) {}

    int fd() const { return file.get(); }

    std::string contents() const {
        std::string text;
        std::array<char, 4096> chunk{};
        off_t offset = 0;
        for (;;) {
            const ssize_t count = pread(file.get(), chunk.data(), chunk.size(), offset);
            if (count > 0) {
                text.append(chunk.data(), static_cast<std::size_t>(count));
                offset += count;
            } else if (count == 0) {
                return text;
            } else if (errno != EINTR) {
                fail(errno, "pread");
            }
        }
    }

private:
    static Descriptor openNameless() {
        std::string path = temporaryDirectory() + "/decoupled-capture-XXXXXX";
        Descriptor file(mkstemp(path.data()), "mkstemp " + path);
        checkResult(unlink(path.c_str()), "unlink " + path);
        return file;
    }

    Descriptor file;
};

class FileActions {
public:
    FileActions() { check(posix_spawn_file_actions_init(&actions), "file actions"); }
    ~FileActions() { posix_spawn_file_actions_destroy(&actions); }
    FileActions(const FileActions&) = delete;
    FileActions& operator=(const FileActions&) = delete;
    FileActions(FileActions&&) = delete;
    FileActions& operator=(FileActions&&) = delete;

    void open(int target, const char* path, int flags) {
        check(posix_spawn_file_actions_addopen(&actions, target, path, flags, 0), "addopen");
    }
    void close(int target) {
        check(posix_spawn_file_actions_addclose(&actions, target), "addclose");
    }
    void duplicate(int source, int target) {
        check(posix_spawn_file_actions_adddup2(&actions, source, target), "adddup2");
    }
    const posix_spawn_file_actions_t* get() const { return &actions; }

private:
    posix_spawn_file_actions_t actions{};
};

using Clock = std::chrono::steady_clock;

// A started child. One still running when it goes out of scope, as when waiting for it
// failed, is killed and reaped: none is left behind.
class Child {
public:
    explicit Child(pid_t started) : pid(started) {}
    ~Child() { stop(); }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    Child(Child&&) = delete;
    Child& operator=(Child&&) = delete;

    // Its wait status, or nothing if it is still running at the deadline. Polled: a blocking
    // wait has no time-out, and a SIGCHLD handler or mask would reach the whole test process.
    std::optional<int> waitUntil(Clock::time_point deadline) {
        constexpr std::chrono::milliseconds pollInterval(1);
        for (;;) {
            int status = 0;
            const pid_t ended = waitpid(pid, &status, WNOHANG);
            if (ended == pid) {
                pid = 0;
                return status;
            }
            if (ended == -1 && errno != EINTR) {
                failToWait(errno);
            }
            if (Clock::now() >= deadline) {
                return std::nullopt;
            }
            std::this_thread::sleep_for(pollInterval);
        }
    }

    void stop() noexcept {
        if (pid == 0) {
            return;
        }
        kill(pid, SIGKILL);
        while (waitpid(pid, nullptr, 0) == -1 && errno == EINTR) {
        }
        pid = 0;
    }

private:
    [[noreturn]] void failToWait(int error) {
        if (error == ECHILD) {
            pid = 0; // reaped elsewhere: its number may already be another process's
        } else {
            stop();
        }
        fail(error, "waitpid");
    }

    pid_t pid; // 0 once reaped
};

pid_t spawn(const std::string& program, const std::vector<std::string>& arguments,
            const FileActions& actions) {
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    std::transform(words.begin(), words.end(), std::back_inserter(argv),
                   [](std::string& word) { return word.data(); });
    argv.push_back(nullptr);

    pid_t child = 0;
    check(posix_spawn(&child, program.c_str(), actions.get(), nullptr, argv.data(), environ),
          "posix_spawn " + program);
    return child;
}

void setUpInput(Input input, FileActions& actions) {
    switch (input) {
    case Input::Empty:
        actions.open(STDIN_FILENO, "/dev/null", O_RDONLY);
        break;
    case Input::Closed:
        actions.close(STDIN_FILENO);
        break;
    }
}

// Returns what has to stay open until the child has started.
std::optional<Descriptor> setUpOutput(Output output, const CaptureFile& out, FileActions& actions) {
    switch (output) {
    case Output::Captured:
        actions.duplicate(out.fd(), STDOUT_FILENO);
        break;
    case Output::Closed:
        actions.close(STDOUT_FILENO);
        break;
    case Output::Full:
        actions.open(STDOUT_FILENO, alwaysFullDevice, O_WRONLY);
        break;
    case Output::HungUpTerminal: {
        Descriptor terminal = openHungUpTerminal();
        actions.duplicate(terminal.get(), STDOUT_FILENO);
        return terminal;
    }
    case Output::ReadOnly:
        actions.open(STDOUT_FILENO, "/dev/null", O_RDONLY);
        break;
    }
    return std::nullopt;
}

// A child killed by a signal gets a status no normal exit can have.
int exitStatusOf(int waitStatus) {
    return WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : 128 + WTERMSIG(waitStatus);
}

} // namespace

std::optional<std::string> unsupported(const Launch& launch) {
    if (launch.output == Output::Full && access(alwaysFullDevice, F_OK) != 0) {
        return std::string("no ") + alwaysFullDevice + " here: " + std::strerror(errno);
    }
    return std::nullopt;
}

Outcome run(const Launch& launch) {
    CaptureFile out;
    CaptureFile err;
    FileActions actions;
    setUpInput(launch.input, actions);
    // cppcheck-suppress unreadVariable ; held for its lifetime: open until the child has started
    const std::optional<Descriptor> keptOpen = setUpOutput(launch.output, out, actions);
    actions.duplicate(err.fd(), STDERR_FILENO);

    const std::string program = launch.program.empty() ? DECOUPLED_PROGRAM : launch.program;
    Child child(spawn(program, launch.arguments, actions));
    const std::optional<int> waitStatus = child.waitUntil(Clock::now() + launch.limit);
    if (!waitStatus) {
        child.stop();
        throw std::runtime_error(program + " was still running after " +
                                 std::to_string(launch.limit.count()) + " ms, and was killed");
    }
    return {exitStatusOf(*waitStatus), out.contents(), err.contents()};
}

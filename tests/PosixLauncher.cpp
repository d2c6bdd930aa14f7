#include "ProgramLauncher.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <spawn.h>
#include <stdexcept>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

void check(int error, const char* what) {
    if (error != 0) {
        throw std::runtime_error(std::string(what) + ": " + std::strerror(error));
    }
}

// An anonymous in-memory file the child writes into; unlike a pipe it cannot fill up
// and block the child, so it is read once the child has ended.
class CaptureFile {
public:
    CaptureFile() : descriptor(memfd_create("capture", MFD_CLOEXEC)) {
        if (descriptor < 0) {
            check(errno, "memfd_create");
        }
    }
    ~CaptureFile() { close(descriptor); }
    CaptureFile(const CaptureFile&) = delete;
    CaptureFile& operator=(const CaptureFile&) = delete;
    CaptureFile(CaptureFile&&) = delete;
    CaptureFile& operator=(CaptureFile&&) = delete;

    int fd() const { return descriptor; }

    std::string contents() const {
        std::string text;
        std::array<char, 4096> chunk{};
        off_t offset = 0;
        for (;;) {
            const ssize_t count = pread(descriptor, chunk.data(), chunk.size(), offset);
            if (count < 0) {
                check(errno, "pread");
            }
            if (count <= 0) {
                return text;
            }
            text.append(chunk.data(), static_cast<std::size_t>(count));
            offset += count;
        }
    }

private:
    int descriptor;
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

} // namespace

std::optional<std::string> unsupported(const Launch& /*launch*/) { return std::nullopt; }

Outcome run(const Launch& launch) {
    CaptureFile out;
    CaptureFile err;
    FileActions actions;

    if (launch.input == Input::Closed) {
        actions.close(STDIN_FILENO);
    } else {
        actions.open(STDIN_FILENO, "/dev/null", O_RDONLY);
    }
    switch (launch.output) {
    case Output::Captured:
        actions.duplicate(out.fd(), STDOUT_FILENO);
        break;
    case Output::Closed:
        actions.close(STDOUT_FILENO);
        break;
    case Output::Full:
        actions.open(STDOUT_FILENO, "/dev/full", O_WRONLY);
        break;
    }
    actions.duplicate(err.fd(), STDERR_FILENO);

    std::string program = DECOUPLED_PROGRAM;
    std::vector<std::string> words{program};
    words.insert(words.end(), launch.arguments.begin(), launch.arguments.end());
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    std::transform(words.begin(), words.end(), std::back_inserter(argv),
                   [](std::string& word) { return word.data(); });
    argv.push_back(nullptr);

    pid_t child = 0;
    check(posix_spawn(&child, program.c_str(), actions.get(), nullptr, argv.data(), environ),
          "posix_spawn");
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            check(errno, "waitpid");
        }
    }
    // A child killed by a signal gets a status no normal exit can have.
    const int exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return {exitStatus, out.contents(), err.contents()};
}

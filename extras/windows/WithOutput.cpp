// SPDX-License-Identifier: MIT-0
#include "ProgramLauncher.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + " failed with error " + std::to_string(GetLastError()));
}

// Owns one handle; an empty one stands for a closed standard stream.
class Handle {
public:
    explicit Handle(HANDLE value = nullptr) : handle(value) {}
    ~Handle() {
        if (handle != nullptr) {
            CloseHandle(handle);
        }
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    Handle(Handle&&) = delete;
    Handle& operator=(Handle&&) = delete;

    HANDLE get() const { return handle; }

private:
    HANDLE handle;
};

// Inheritable, so that it may go on the child's list of inherited handles; only that list
// decides what the child gets.
SECURITY_ATTRIBUTES inheritable() {
    SECURITY_ATTRIBUTES security{};
    security.nLength = sizeof security;
    security.bInheritHandle = TRUE;
    return security;
}

// The null device, for reading only: as input it is empty, as output it refuses every write.
HANDLE openNullForReading() {
    SECURITY_ATTRIBUTES security = inheritable();
    HANDLE device = CreateFileA("NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &security,
                                OPEN_EXISTING, 0, nullptr);
    if (device == INVALID_HANDLE_VALUE) {
        fail("opening NUL");
    }
    return device;
}

std::string temporaryDirectory() {
    std::array<char, MAX_PATH + 1> directory{};
    const DWORD length = GetTempPathA(directory.size(), directory.data());
    if (length == 0 || length >= directory.size()) {
        fail("GetTempPath");
    }
    return std::string(directory.data(), length);
}

// A name nobody can guess ahead of us; a clash only costs another try.
std::string randomFileName() {
    std::random_device random;
    std::array<char, 32> name{};
    std::snprintf(name.data(), name.size(), "decoupled-%08x%08x.tmp", random(), random());
    return name.data();
}

// A file of our own under a fresh name, created in one step: it exists only as long as a
// handle to it is open, nobody else can open it meanwhile, and nothing is left behind.
HANDLE createTemporaryFile() {
    const std::string directory = temporaryDirectory();
    constexpr int attempts = 100;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const std::string path = directory + randomFileName();
        SECURITY_ATTRIBUTES security = inheritable();
        HANDLE file =
            CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, &security, CREATE_NEW,
                        FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            return file;
        }
        if (GetLastError() != ERROR_FILE_EXISTS) {
            fail("creating " + path);
        }
    }
    throw std::runtime_error("no free name for a temporary file in " + directory);
}

// A temporary file the child writes into; unlike a pipe it cannot fill up and block the
// child, so it is read once the child has ended.
class CaptureFile {
public:
    CaptureFile() : file(createTemporaryFile()) {}

    HANDLE get() const { return file.get(); }

    std::string contents() const {
        if (SetFilePointerEx(file.get(), LARGE_INTEGER{}, nullptr, FILE_BEGIN) == 0) {
            fail("SetFilePointerEx");
        }
        std::string text;
        std::array<char, 4096> chunk{};
        for (;;) {
            DWORD count = 0;
            if (ReadFile(file.get(), chunk.data(), chunk.size(), &count, nullptr) == 0) {
                fail("ReadFile");
            }
            if (count == 0) {
                return text;
            }
            text.append(chunk.data(), count);
        }
    }

private:
    Handle file;
};

// Room for one attribute of a new process.
class AttributeList {
public:
    AttributeList() {
        SIZE_T size = 0;
        InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
        storage.resize(size);
        if (InitializeProcThreadAttributeList(get(), 1, 0, &size) == 0) {
            fail("InitializeProcThreadAttributeList");
        }
    }
    ~AttributeList() { DeleteProcThreadAttributeList(get()); }
    AttributeList(const AttributeList&) = delete;
    AttributeList& operator=(const AttributeList&) = delete;
    AttributeList(AttributeList&&) = delete;
    AttributeList& operator=(AttributeList&&) = delete;

    LPPROC_THREAD_ATTRIBUTE_LIST get() {
        return reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(storage.data());
    }

private:
    std::vector<std::byte> storage;
};

std::vector<HANDLE> distinctOpen(const std::array<HANDLE, 3>& standard) {
    std::vector<HANDLE> handles;
    for (HANDLE handle : standard) {
        if (handle != nullptr &&
            std::find(handles.begin(), handles.end(), handle) == handles.end()) {
            handles.push_back(handle);
        }
    }
    return handles;
}

// The child inherits its standard handles and nothing else, whatever else of ours is
// inheritable.
class InheritedHandles {
public:
    explicit InheritedHandles(const std::array<HANDLE, 3>& standard)
        : handles(distinctOpen(standard)) {
        if (!handles.empty() &&
            UpdateProcThreadAttribute(attributes.get(), 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST,
                                      handles.data(), handles.size() * sizeof(HANDLE), nullptr,
                                      nullptr) == 0) {
            fail("UpdateProcThreadAttribute");
        }
    }

    // Without any handle to pass on, the child inherits none.
    BOOL any() const { return handles.empty() ? FALSE : TRUE; }
    LPPROC_THREAD_ATTRIBUTE_LIST list() { return attributes.get(); }

private:
    // The list points at these, so they outlive it.
    std::vector<HANDLE> handles;
    AttributeList attributes;
};

// A started program; one that has not ended when this goes is killed and waited for, so no
// way out of run() leaves it running and holding the capture files.
class Child {
public:
    explicit Child(const PROCESS_INFORMATION& started)
        : process(started.hProcess), thread(started.hThread) {}
    ~Child() {
        if (!ended && TerminateProcess(process.get(), killedStatus) != 0) {
            WaitForSingleObject(process.get(), INFINITE);
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    Child(Child&&) = delete;
    Child& operator=(Child&&) = delete;

    bool endsWithin(std::chrono::milliseconds limit) {
        // INFINITE itself would be no limit at all.
        const auto milliseconds = std::clamp<std::chrono::milliseconds::rep>(
            limit.count(), 0, std::chrono::milliseconds::rep{INFINITE - 1});
        switch (WaitForSingleObject(process.get(), static_cast<DWORD>(milliseconds))) {
        case WAIT_OBJECT_0:
            ended = true;
            return true;
        case WAIT_TIMEOUT:
            return false;
        default:
            fail("waiting for the program");
        }
    }

    void kill() {
        // One that has just ended on its own can no longer be terminated.
        if (TerminateProcess(process.get(), killedStatus) == 0 && !endsWithin({})) {
            fail("TerminateProcess");
        }
        if (WaitForSingleObject(process.get(), INFINITE) != WAIT_OBJECT_0) {
            fail("waiting for the killed program");
        }
        ended = true;
    }

    int exitStatus() const {
        DWORD code = 0;
        if (GetExitCodeProcess(process.get(), &code) == 0) {
            fail("GetExitCodeProcess");
        }
        return static_cast<int>(code);
    }

private:
    static constexpr UINT killedStatus = 1;

    Handle process;
    Handle thread;
    bool ended = false;
};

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

// The program under test sits where the build put it, relative to this test binary.
std::string programUnderTest() {
    std::array<char, MAX_PATH + 1> self{};
    const DWORD length = GetModuleFileNameA(nullptr, self.data(), self.size());
    if (length == 0 || length >= self.size()) {
        fail("GetModuleFileName");
    }
    std::string path(self.data(), length);
    path.erase(path.find_last_of("\\/") + 1);
    for (const char character : std::string(DECOUPLED_PROGRAM)) {
        path += character == '/' ? '\\' : character;
    }
    return path;
}

// Any other program is found as CreateProcess finds the first word of a command line.
std::string commandLine(const std::string& program, const std::vector<std::string>& arguments) {
    std::string line = quoted(program);
    for (const std::string& argument : arguments) {
        line += ' ' + quoted(argument);
    }
    return line;
}

Child start(const std::string& program, const std::vector<std::string>& arguments,
            const std::array<HANDLE, 3>& standard) {
    // CreateProcess may write into the command line.
    std::string line = commandLine(program, arguments);
    InheritedHandles inherited(standard);
    STARTUPINFOEXA startup{};
    startup.StartupInfo.cb = sizeof startup;
    startup.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
    startup.StartupInfo.hStdInput = standard[0];
    startup.StartupInfo.hStdOutput = standard[1];
    startup.StartupInfo.hStdError = standard[2];
    startup.lpAttributeList = inherited.list();

    PROCESS_INFORMATION started{};
    if (CreateProcessA(nullptr, line.data(), nullptr, nullptr, inherited.any(),
                       EXTENDED_STARTUPINFO_PRESENT, nullptr, nullptr, &startup.StartupInfo,
                       &started) == 0) {
        fail("starting " + line);
    }
    return Child(started);
}

} // namespace

std::optional<std::string> unsupported(const Launch& launch) {
    switch (launch.output) {
    case Output::Full:
        return "Windows has no device that is always full, as /dev/full is";
    case Output::HungUpTerminal:
        return "Windows has no pseudo-terminal whose other end can hang up";
    case Output::Captured:
    case Output::Closed:
    case Output::ReadOnly:
        break;
    }
    return std::nullopt;
}

Outcome run(const Launch& launch) {
    if (const auto reason = unsupported(launch)) {
        throw std::runtime_error(*reason);
    }
    CaptureFile out;
    CaptureFile err;
    const Handle input(launch.input == Input::Empty ? openNullForReading() : nullptr);
    const Handle readOnly(launch.output == Output::ReadOnly ? openNullForReading() : nullptr);
    // A closed output is no handle at all.
    HANDLE output = launch.output == Output::Captured ? out.get() : readOnly.get();

    const std::string program = launch.program.empty() ? programUnderTest() : launch.program;
    Child child = start(program, launch.arguments, {input.get(), output, err.get()});
    if (!child.endsWithin(launch.limit)) {
        child.kill();
        throw std::runtime_error(program + " was still running after " +
                                 std::to_string(launch.limit.count()) + " ms, and was killed");
    }
    return {child.exitStatus(), out.contents(), err.contents()};
}

/*
 * Starts the program built beside this test binary with CreateProcessA and waits for it to end.
 * run gives the child inheritable handles (temporary capture files for output and error, the null
 * device or none for input), builds a quoted command line, and reads both files back once the
 * child has exited. Handle and CaptureFile close their handles as run returns or throws, and a
 * closed capture file is deleted. Failed Windows calls throw std::runtime_error through fail.
 */
#include "ProgramLauncher.h"

#include <windows.h>

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace {

// Reads GetLastError while building the message, so the code is the one left by the call just
// before; for example fail("CreateProcess") after error 2 throws "CreateProcess failed with error
// 2".
[[noreturn]] void fail(const char* what) {
    throw std::runtime_error(std::string(what) + " failed with error " +
                             std::to_string(GetLastError()));
}

// Owns one handle; an empty one stands for a closed standard stream.
class Handle {
public:
    // A null value means no handle, so the destructor skips CloseHandle; openInheritable throws
    // rather than return INVALID_HANDLE_VALUE, so that value is never held.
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

// Opens a file whose handle the child inherits.
HANDLE openInheritable(const char* path, DWORD access, DWORD creation, DWORD attributes) {
    // Inheritable because CreateProcessA runs with inheritance on; the child shares the file
    // object, file position included.
    SECURITY_ATTRIBUTES security{};
    security.nLength = sizeof security;
    security.bInheritHandle = TRUE;
    HANDLE file = CreateFileA(path, access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              &security, creation, attributes, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        fail(path);
    }
    return file;
}

// A temporary file the child writes into, deleted once the last handle to it closes; unlike
// a pipe it cannot fill up and block the child, so it is read once the child has ended.
class CaptureFile {
public:
    // GetTempFileNameA creates the empty file; CREATE_ALWAYS reopens it with delete-on-close, so
    // it goes once this handle and the child's copy are closed.
    CaptureFile()
        : file(openInheritable(temporaryPath().c_str(), GENERIC_READ | GENERIC_WRITE, CREATE_ALWAYS,
                               FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE)) {}

    HANDLE get() const { return file.get(); }

    std::string contents() const {
        // The child's writes left the shared position at the end, so reading restarts from the
        // top; the loop stops when a read returns zero bytes or fails.
        if (SetFilePointer(file.get(), 0, nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER) {
            fail("SetFilePointer");
        }
        std::string text;
        std::array<char, 4096> chunk{};
        DWORD count = 0;
        while (ReadFile(file.get(), chunk.data(), chunk.size(), &count, nullptr) != 0 &&
               count > 0) {
            text.append(chunk.data(), count);
        }
        return text;
    }

private:
    static std::string temporaryPath() {
        std::array<char, MAX_PATH + 1> directory{};
        std::array<char, MAX_PATH + 1> path{};
        if (GetTempPathA(directory.size(), directory.data()) == 0 ||
            GetTempFileNameA(directory.data(), "out", 0, path.data()) == 0) {
            fail("GetTempFileName");
        }
        return path.data();
    }

    Handle file;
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

// The program sits where the build put it, relative to this test binary.
std::string programPath() {
    std::array<char, MAX_PATH + 1> self{};
    const DWORD length = GetModuleFileNameA(nullptr, self.data(), self.size());
    // A length equal to the buffer size means the path was cut short.
    if (length == 0 || length >= self.size()) {
        fail("GetModuleFileName");
    }
    std::string path(self.data(), length);
    // Keeps the folder and its final separator, then appends the build-given relative path with
    // slashes turned into backslashes.
    path.erase(path.find_last_of("\\/") + 1);
    for (const char character : std::string(DECOUPLED_PROGRAM)) {
        path += character == '/' ? '\\' : character;
    }
    return path;
}

} // namespace

std::optional<std::string> unsupported(const Launch& launch) {
    if (launch.output == Output::Full) {
        return "Windows has no device that is always full, as /dev/full is";
    }
    return std::nullopt;
}

Outcome run(const Launch& launch) {
    CaptureFile out;
    CaptureFile err;
    const Handle input(launch.input == Input::Empty
                           ? openInheritable("NUL", GENERIC_READ, OPEN_EXISTING, 0)
                           : nullptr);

    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input.get();
    startup.hStdOutput = launch.output == Output::Captured ? out.get() : nullptr;
    startup.hStdError = err.get();

    // The path is both the program to start and, quoted, the command line's first word, where the
    // child's C runtime finds argv[0].
    const std::string program = programPath();
    std::string commandLine = quoted(program);
    for (const std::string& argument : launch.arguments) {
        commandLine += ' ' + quoted(argument);
    }

    PROCESS_INFORMATION process{};
    if (CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                       nullptr, &startup, &process) == 0) {
        fail("CreateProcess");
    }
    const Handle child(process.hProcess);
    const Handle thread(process.hThread);
    DWORD exitCode = 0;
    if (WaitForSingleObject(child.get(), INFINITE) != WAIT_OBJECT_0 ||
        GetExitCodeProcess(child.get(), &exitCode) == 0) {
        fail("waiting for the program");
    }
    // Read after the child ended and before out and err are destroyed, which deletes their files.
    return {static_cast<int>(exitCode), out.contents(), err.contents()};
}

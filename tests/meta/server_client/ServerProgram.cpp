/*
 * Runs a server executable as a child process for as long as one object lives. The constructor
 * spawns it with standard output sent into a pipe and takes the address from its first line; the
 * destructor ends it. If the pipe, the spawn or the address line fails, the address stays empty.
 */
#include "ServerProgram.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

extern char** environ;

namespace game {

namespace {

/// Beside the test program, in the same build folder.
std::string ProgramPath() {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "dustward-server").string();
}

/// The address from the program's first line: "dustward-server listening on http://127.0.0.1:5171 with data in ...".
std::string ReadAddress(int output) {
    std::string line;
    char character = 0;
    // Byte-by-byte reading blocks until a newline, the end of the output or 512 characters.
    while (line.size() < 512 && ::read(output, &character, 1) == 1 && character != '\n') {
        line += character;
    }
    const std::size_t start = line.find("http://");
    if (start == std::string::npos) {
        return {};
    }
    return line.substr(start, line.find(' ', start) - start);
}

}

ServerProgram::ServerProgram(const std::string& dataFolder) {
    int pipe[2];
    if (::pipe(pipe) != 0) {
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    const std::string program = ProgramPath();
    std::string folder = dataFolder;
    std::string portFlag = "--port";
    // Port 0 leaves the choice of a free port open, hence the address is read back.
    std::string port = "0";
    std::string folderFlag = "--data-dir";
    char* arguments[] = {
        const_cast<char*>(program.c_str()), portFlag.data(), port.data(), folderFlag.data(), folder.data(), nullptr};
    pid_t child = 0;
    const bool started = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    if (started) {
        _process = child;
        _address = ReadAddress(pipe[0]);
    }
    ::close(pipe[0]);
}

ServerProgram::~ServerProgram() {
    // After a failed start _process is still -1, and kill(-1) would signal every process it may
    // reach.
    if (_process > 0) {
        ::kill(_process, SIGTERM);
        ::waitpid(_process, nullptr, 0);
    }
}

}

/*
 * Runs a server program found in the test binary's own folder as a child process and learns its
 * URL from what it prints. The constructor connects the child's standard output to a pipe, spawns
 * it, and then blocks in ReadAddress until a full line has come. With no program, no pipe or no
 * spawn, the address stays empty and the destructor has nothing to stop.
 */
#include "ServerProcess.h"

#include <filesystem>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace game {

namespace {

std::string ProgramBesideThisOne() {
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    const std::filesystem::path server = self.parent_path() / "dustward-server";
    return std::filesystem::exists(server) ? server.string() : std::string();
}

}

ServerProcess::ServerProcess(const std::string& dataFolder) {
    const std::string program = ProgramBesideThisOne();
    if (program.empty()) {
        return;
    }
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::string port = "--port";
    std::string anyPort = "0";
    std::string data = "--data-dir";
    std::string folder = dataFolder;
    std::string name = program;
    // posix_spawn wants mutable char pointers, so each argument is a named string that outlives
    // the call.
    char* arguments[] = {name.data(), port.data(), anyPort.data(), data.data(), folder.data(), nullptr};
    const int spawned = posix_spawn(&_pid, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its copy of the write end, or a child that dies before printing would
    // never show up as end of file.
    close(pipeEnds[1]);
    if (spawned != 0) {
        // A failed spawn need not leave a usable pid, and the destructor signals whatever is above
        // zero.
        _pid = -1;
        close(pipeEnds[0]);
        return;
    }
    // The read end stays open for the server's life, so that what it prints later never meets a closed pipe.
    _output = pipeEnds[0];
    ReadAddress(_output);
}

void ServerProcess::ReadAddress(int output) {
    std::string line;
    pollfd wanted{.fd = output, .events = POLLIN, .revents = 0};
    // One read may bring only part of a line, so the pieces are joined until a newline. The ten
    // seconds limit each wait, not the whole loop.
    while (line.find('\n') == std::string::npos && poll(&wanted, 1, 10000) > 0) {
        char buffer[256];
        const ssize_t read = ::read(output, buffer, sizeof buffer);
        if (read <= 0) {
            return;
        }
        line.append(buffer, static_cast<size_t>(read));
    }
    const size_t start = line.find("http://");
    if (start == std::string::npos) {
        return;
    }
    _address = line.substr(start, line.find(' ', start) - start);
}

ServerProcess::~ServerProcess() {
    if (_pid > 0) {
        kill(_pid, SIGTERM);
        // Waiting reaps the child, so that no zombie is left and the server has ended before the
        // test goes on.
        waitpid(_pid, nullptr, 0);
    }
    if (_output >= 0) {
        close(_output);
    }
}

}

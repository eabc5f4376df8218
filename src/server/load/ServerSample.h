#pragma once

#include <optional>
#include <string>

namespace server {

/// What a process holds at one moment, as the system tells it: resident memory, threads and open files.
struct ServerSample {
    long ResidentKilobytes = 0;
    int Threads = 0;
    int OpenFiles = 0;

    /// The process's figures now; nothing when it is gone or cannot be read.
    static std::optional<ServerSample> Of(int process);
    /// The larger of each figure.
    void KeepLargest(const ServerSample& other);
    /// Such as "312.4 MB resident, 6 threads, 2011 open files".
    std::string Describe() const;
};

}

/*
 * Samples a process through /proc: memory and threads come from its status file, open files from
 * counting the entries of its fd folder. A sample is given whole or not at all, so a partial
 * reading can't enter the maxima. KeepLargest compares each figure separately, so the result may
 * combine different moments.
 */
#include "server/load/ServerSample.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace server {

namespace {

/// The number after "Name:" in a /proc status file, or -1.
long StatusField(const std::string& status, const std::string& name) {
    std::istringstream lines(status);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.starts_with(name + ":")) {
            // stol skips the blanks after the colon and stops at the unit, so "VmRSS:   2048 kB"
            // gives 2048.
            return std::stol(line.substr(name.size() + 1));
        }
    }
    return -1;
}

}

std::optional<ServerSample> ServerSample::Of(int process) {
    const std::filesystem::path folder = "/proc/" + std::to_string(process);
    std::ifstream file(folder / "status");
    if (!file) {
        return std::nullopt;
    }
    std::stringstream status;
    status << file.rdbuf();
    ServerSample sample;
    sample.ResidentKilobytes = StatusField(status.str(), "VmRSS");
    sample.Threads = static_cast<int>(StatusField(status.str(), "Threads"));
    std::error_code error;
    // The error_code overloads report a folder that can't be read, or a process that ends midway,
    // without throwing; the check after the loop then drops the incomplete count.
    for (auto entry = std::filesystem::directory_iterator(folder / "fd", error);
         !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        ++sample.OpenFiles;
    }
    if (error || sample.ResidentKilobytes < 0 || sample.Threads < 0) {
        return std::nullopt;
    }
    return sample;
}

void ServerSample::KeepLargest(const ServerSample& other) {
    ResidentKilobytes = std::max(ResidentKilobytes, other.ResidentKilobytes);
    Threads = std::max(Threads, other.Threads);
    OpenFiles = std::max(OpenFiles, other.OpenFiles);
}

std::string ServerSample::Describe() const {
    char text[128];
    std::snprintf(text, sizeof text, "%.1f MB resident, %d threads, %d open files",
                  static_cast<double>(ResidentKilobytes) / 1024, Threads, OpenFiles);
    return text;
}

}

#pragma once

#include <chrono>
#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace server {

/// The timings and failures of a load, by path; safe to record into from many threads.
class LoadFigures {
public:
    /// What one path came to.
    struct Line {
        std::string Path;
        std::size_t Count = 0;
        std::size_t Failed = 0;
        double P50 = 0;  ///< Milliseconds, as are the others.
        double P99 = 0;
        double Max = 0;
    };

    void Record(const std::string& path, std::chrono::steady_clock::duration took);
    /// A request or message that went wrong, with why, such as "503" or "timed out".
    void Fail(const std::string& path, const std::string& reason);

    std::vector<Line> Lines() const;
    /// How often each "path: reason" came up.
    std::map<std::string, std::size_t> Reasons() const;
    std::size_t FailureCount() const;

    /// The nearest-rank percentile of sorted milliseconds; 0 of none.
    static double Percentile(const std::vector<double>& sorted, double percent);

private:
    mutable std::mutex _lock;
    std::map<std::string, std::vector<double>> _timings;
    std::map<std::string, std::size_t> _failures;
    std::map<std::string, std::size_t> _reasons;
};

}

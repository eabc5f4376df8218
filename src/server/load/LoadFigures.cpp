/*
 * Collects raw timings and failure counts by path under one mutex, so threads can record while
 * another reads. Recording only appends or increments; sorting and percentiles wait until Lines
 * builds its report from copies, leaving the stored timings in arrival order.
 */
#include "server/load/LoadFigures.h"

#include <algorithm>
#include <cmath>

namespace server {

void LoadFigures::Record(const std::string& path, std::chrono::steady_clock::duration took) {
    double milliseconds = std::chrono::duration<double, std::milli>(took).count();
    std::lock_guard lock(_lock);
    _timings[path].push_back(milliseconds);
}

void LoadFigures::Fail(const std::string& path, const std::string& reason) {
    std::lock_guard lock(_lock);
    ++_failures[path];
    ++_reasons[path + ": " + reason];
}

std::vector<LoadFigures::Line> LoadFigures::Lines() const {
    std::lock_guard lock(_lock);
    std::map<std::string, Line> lines;
    for (const auto& [path, timings] : _timings) {
        std::vector<double> sorted = timings;
        std::ranges::sort(sorted);
        Line& line = lines[path];
        line.Count = sorted.size();
        line.P50 = Percentile(sorted, 50);
        line.P99 = Percentile(sorted, 99);
        line.Max = sorted.empty() ? 0 : sorted.back();
    }
    // A path that only failed has no timings, so the subscript creates its line here with Count
    // and percentiles at 0.
    for (const auto& [path, failed] : _failures) {
        lines[path].Failed = failed;
    }
    std::vector<Line> result;
    for (auto& [path, line] : lines) {
        line.Path = path;
        result.push_back(line);
    }
    return result;
}

std::map<std::string, std::size_t> LoadFigures::Reasons() const {
    std::lock_guard lock(_lock);
    return _reasons;
}

std::size_t LoadFigures::FailureCount() const {
    std::lock_guard lock(_lock);
    std::size_t total = 0;
    for (const auto& [path, failed] : _failures) {
        total += failed;
    }
    return total;
}

double LoadFigures::Percentile(const std::vector<double>& sorted, double percent) {
    if (sorted.empty()) {
        return 0;
    }
    // The rank counts from 1: for 150 timings, percent 99 gives ceil(148.5) = 149, which reads
    // index 148. The clamp lifts rank 0, from percent 0, to the first timing.
    auto rank = static_cast<std::size_t>(std::ceil(percent / 100 * static_cast<double>(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

}

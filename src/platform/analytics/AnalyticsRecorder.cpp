/*
 * Writes each recorded call to a log file and then keeps it in a bounded queue in memory. Clearing
 * the queue leaves the file alone.
 */
#include "platform/analytics/AnalyticsRecorder.h"

#include "engine/application/Application.h"
#include "engine/object/Statics.h"

#include <filesystem>
#include <fstream>

namespace game::AnalyticsRecorder {
namespace {

std::deque<Entry> recent;

ON_RESET {
    recent.clear();
}

void AppendToFile(const Entry& entry) {
    const std::string& folder = engine::Application::DataFolder();
    // Without a data folder, calls are kept in memory only.
    if (folder.empty()) {
        return;
    }
    engine::Json line = engine::Json::MakeObject({{"Service", entry.Service}, {"Call", entry.Call}});
    line.Set("Data", entry.Data);
    // The file is opened for appending and closed again on each call, so earlier lines survive.
    std::ofstream file(std::filesystem::path(folder) / FileName, std::ios::app);
    file << line.Dump() << '\n';
}

}

void Record(const std::string& service, const std::string& call, engine::Json data) {
    Entry entry{service, call, std::move(data)};
    // The file is written first, because the entry is moved from in the next step.
    AppendToFile(entry);
    recent.push_back(std::move(entry));
    // The 513th entry pushes out the oldest, leaving 512.
    if (recent.size() > KeptEntries) {
        recent.pop_front();
    }
}

const std::deque<Entry>& Recent() {
    return recent;
}

void Clear() {
    recent.clear();
}

}

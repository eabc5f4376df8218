#pragma once

#include "engine/reflect/Json.h"

#include <deque>
#include <string>

/// Where the analytics services' calls end on this machine: each call is a line of JSON in "analytics.log" in the
/// data folder, and the latest ones stay in memory for whoever wants to look.
namespace game::AnalyticsRecorder {

struct Entry {
    std::string Service;
    std::string Call;  ///< "Event", "UserProperties", "Revenue", "Consent", ...
    engine::Json Data;
};

constexpr const char* FileName = "analytics.log";
constexpr size_t KeptEntries = 512;

void Record(const std::string& service, const std::string& call, engine::Json data);
/// The latest calls, oldest first.
const std::deque<Entry>& Recent();
void Clear();

}

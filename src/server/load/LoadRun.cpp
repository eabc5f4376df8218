/*
 * Holds the state that players on several threads share during a load. The measured window, the
 * record and the run tag are set once in the constructor and read without a lock. Player ids and
 * clan ids grow while the load runs, so each collection has its own mutex, and lookups return
 * copies.
 */
#include "server/load/LoadRun.h"

#include <cstdio>

namespace server {

namespace {

constexpr std::size_t RecordKilobytes = 50;

/// A save record of the given size, already escaped as the JSON string that an upload's "Data" holds.
std::string MakeRecord() {
    std::string filler;
    // 50 * 64 = 3200 rounds of 16 characters make 51,200 bytes of filler; the wrapping adds a
    // little more.
    for (std::size_t index = 0; index < RecordKilobytes * 64; ++index) {
        filler += "0123456789abcdef";
    }
    return "{\\\"SaveVersion\\\":3,\\\"Filler\\\":\\\"" + filler + "\\\"}";
}

/// Four hex digits that tell this run's clans from those of another run against the same server.
std::string RunTag() {
    std::random_device device;
    char tag[8];
    std::snprintf(tag, sizeof tag, "%04x", device() & 0xffffu);
    return tag;
}

}

// With a ramp of 10 and 60 measured seconds, the window runs from start + 10 s to start + 70 s.
// The end builds on _windowStart, so that member must stay declared first.
LoadRun::LoadRun(const LoadOptions& options, Clock::time_point start)
    : _options(options),
      _windowStart(start + std::chrono::seconds(options.RampSeconds)),
      _windowEnd(_windowStart + std::chrono::seconds(options.Seconds)),
      _record(MakeRecord()),
      _runTag(RunTag()) {}

bool LoadRun::InWindow(Clock::time_point began) const {
    return began >= _windowStart && began < _windowEnd;
}

void LoadRun::AddPlayer(const std::string& playerId) {
    std::lock_guard lock(_playersLock);
    _players.push_back(playerId);
}

std::vector<std::string> LoadRun::SomePlayers(std::size_t count, std::mt19937& random) {
    std::lock_guard lock(_playersLock);
    std::vector<std::string> chosen;
    if (_players.empty()) {
        return chosen;
    }
    // Both bounds are inclusive, hence size - 1, which would wrap around on an empty list. Draws
    // are independent, so an id can come up twice.
    std::uniform_int_distribution<std::size_t> pick(0, _players.size() - 1);
    for (std::size_t index = 0; index < count; ++index) {
        chosen.push_back(_players[pick(random)]);
    }
    return chosen;
}

std::string LoadRun::ClanName(int clan) const {
    return "Load " + _runTag + " " + std::to_string(clan);
}

std::string LoadRun::ClanId(int clan) {
    std::lock_guard lock(_clansLock);
    auto found = _clanIds.find(clan);
    return found == _clanIds.end() ? std::string() : found->second;
}

void LoadRun::SetClanId(int clan, const std::string& clanId) {
    std::lock_guard lock(_clansLock);
    _clanIds[clan] = clanId;
}

}

/*
 * Keeps the player's score records by leaderboard type and reports scores to the server. Load
 * pairs the saved records with the configured boards, and Lookup finds a record and lets its
 * season source roll it over while the time is trusted. Increment and SetValue go through that
 * look-up first, then change the score, and report it if the season still accepts scores.
 * Statistics arrive through a configured map and end in Increment.
 */
#include "meta/leagues/LeagueComponent.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/EnumInfo.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/TimeComponent.h"
#include "meta/server_client/LeaderboardMessages.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/ServerHttpRequests.h"
#include "meta/server_client/services/StatisticsRequests.h"

#include <algorithm>

namespace game {

DESCRIBE(LeagueComponent::Leaderboard) {
    FIELD(League);
    FIELD(Index);
    FIELD(Bucket);
    FIELD(Id);
    FIELD(Score);
    FIELD(Place);
    FIELD(LastSeenPlace);
}

DESCRIBE(LeagueComponent::Model, ProfileComponentWithData::IData) {
    FIELD(Leaderboards);
}

PROFILE_COMPONENT_WITH_MODEL(League, LeagueComponent, "League");

std::string LeagueComponent::Leaderboard::Name() const {
    if (Bucket == -1) {
        return engine::Format("{0}-{1}", EnumName(Id), Index);
    }
    return GetName(Bucket);
}

std::string LeagueComponent::Leaderboard::GetName(int bucket) const {
    return engine::Format("{0}-{1}-{2}", EnumName(Id), Index, bucket);
}

// Records are matched by type, and empty entries in the saved list are passed over. A saved record
// whose board is no longer configured is kept, but gets no Config here.
void LeagueComponent::Load() {
    if (!Config()) {
        return;
    }
    std::vector<Ref<Leaderboard>>& records = Data().Leaderboards;
    for (const LeagueConfig::LeaderboardConfig& config : Config()->Leaderboards) {
        auto found = std::ranges::find_if(
            records, [&config](const Ref<Leaderboard>& record) { return record && record->Id == config.Type; });
        if (found == records.end()) {
            Ref<Leaderboard> record = New<Leaderboard>();
            record->Id = config.Type;
            records.push_back(record);
            // push_back may move the vector's storage, so the iterator is taken anew before it is
            // used below.
            found = records.end() - 1;
        }
        (*found)->Config = &config;
    }
}

Ref<LeagueComponent::Leaderboard> LeagueComponent::GetLeaderboard(LeaderboardType type) {
    bool rolled = false;
    return Lookup(type, rolled);
}

// rolled is written only when the record exists and the time is trusted; otherwise it keeps the
// caller's value, so callers set it to false first.
Ref<LeagueComponent::Leaderboard> LeagueComponent::Lookup(LeaderboardType type, bool& rolled) {
    const auto found = std::ranges::find_if(
        Data().Leaderboards, [type](const Ref<Leaderboard>& record) { return record && record->Id == type; });
    if (found == Data().Leaderboards.end()) {
        return nullptr;
    }
    Leaderboard& record = **found;
    if (!record.Config && Config()) {
        record.Config = Config()->FindLeaderboard(type);
    }
    if (TimeComponent::IsTrusted()) {
        rolled = TryCompleteSeason(record);
    }
    return *found;
}

// Null has three causes: no attached configuration, no season source, or a source that finds no
// season in this profile. Callers treat them alike and skip the rollover or the report.
LeagueConfig::ILeaderboardSeason* LeagueComponent::SeasonOf(const Leaderboard& record) {
    if (!record.Config || !record.Config->Season) {
        return nullptr;
    }
    return record.Config->Season->Get(Profile());
}

bool LeagueComponent::TryCompleteSeason(Leaderboard& record) {
    LeagueConfig::ILeaderboardSeason* season = SeasonOf(record);
    if (!season) {
        return false;
    }
    return season->CompleteSeason(*this, record);
}

void LeagueComponent::Increment(LeaderboardType type, int value) {
    // The look-up may already roll the season over; that counts as this call's rollover.
    bool rolled = false;
    const Ref<Leaderboard> record = Lookup(type, rolled);
    if (!record) {
        return;
    }
    // The score grows after the look-up, so once a rollover has happened the points count for the
    // running season. Without trusted time they are still kept in the record, but nothing is sent.
    record->Score += value;
    if (!TimeComponent::IsTrusted()) {
        return;
    }
    // A record already in the running season answers false here, so |= preserves a rollover that
    // Lookup made.
    rolled |= TryCompleteSeason(*record);
    LeagueConfig::ILeaderboardSeason* season = SeasonOf(*record);
    // A zero or negative change is not worth a request by itself. After a rollover it is sent
    // anyway, so Increment(type, 0) can still report the record under its new season.
    if (!season || (value <= 0 && !rolled)) {
        return;
    }
    if (season->CanReportScore() && !season->IsCompleted(record->Index)) {
        Report(*record);
    }
}

// Unlike Increment, it drops the value altogether when the time is not trusted.
void LeagueComponent::SetValue(LeaderboardType type, int value) {
    const Ref<Leaderboard> record = GetLeaderboard(type);
    if (!record || !TimeComponent::IsTrusted()) {
        return;
    }
    TryCompleteSeason(*record);
    // The rollover comes first so that the value lands in the running season's record. It is
    // stored even if the checks below keep it from being sent.
    record->Score = value;
    LeagueConfig::ILeaderboardSeason* season = SeasonOf(*record);
    if (!season || season->IsCompleted(record->Index) || !season->CanReportScore()) {
        return;
    }
    Report(*record);
}

void LeagueComponent::AddStatisticsValue(StatisticType type, int delta) {
    if (!Config()) {
        return;
    }
    const std::vector<LeaderboardType>& map = Config()->MapToStatisticsTypes;
    LeaderboardType board{};
    if (!map.empty()) {
        // The statistic's number is the index into the map, held inside its bounds: with five
        // entries, type 7 uses entry 4.
        const int index = std::clamp(static_cast<int>(type), 0, static_cast<int>(map.size()) - 1);
        board = map[index];
    }
    if (board == LeaderboardType::None) {
        return;
    }
    Increment(board, delta);
}

// Config() is used unchecked: both callers come here only after SeasonOf has found a season
// through the record's own configuration. The record's whole score is sent, not the last change.
void LeagueComponent::Report(const Leaderboard& record) {
    ServerConnection& server = Profile().Server();
    server.Requests().ResetCache(Config()->ServerRequestForResetCache);
    server.Statistics().UpdateStatistics({LeaderboardScore{record.Name(), record.Score}});
}

Ref<Sprite> LeagueComponent::GetLeagueIcon(int league) const {
    if (!Config()) {
        return nullptr;
    }
    return Config()->GetLeagueIcon(league);
}

}

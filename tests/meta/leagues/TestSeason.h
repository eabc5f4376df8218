#pragma once

#include "meta/leagues/LeagueComponent.h"

namespace game {

/// A season source whose running season, completion and reporting the test sets; rolling over works as the timed
/// events do it: the running season, the given league as league and bucket, and a fresh score.
class TestSeason final : public LeaderboardSeasonGetter, public LeagueConfig::ILeaderboardSeason {
public:
    int Running = 0;
    int RankLeague = 0;
    bool Completed = false;
    bool CanReport = true;

    LeagueConfig::ILeaderboardSeason* Get(PlayerProfile&) override { return this; }
    int AvailableNum() override { return Running; }
    int Duration() override { return 0; }
    int RemainTime() override { return 0; }
    bool IsCompleted(int index) override { return index < Running || (index == Running && Completed); }
    Ref<Sprite> GetLeagueIcon(int) override { return nullptr; }
    std::string GetLeagueCaption(int) override { return {}; }
    bool CompleteSeason(LeagueComponent&, LeagueComponent::Leaderboard& record) override {
        if (record.Index == Running) {
            return false;
        }
        record.Index = Running;
        record.League = RankLeague;
        record.Bucket = RankLeague;
        record.Score = 0;
        record.Place = -1;
        record.LastSeenPlace = -1;
        return true;
    }
    bool CanReportScore() override { return CanReport; }
    int MaxBucket() override { return 0; }
};

}

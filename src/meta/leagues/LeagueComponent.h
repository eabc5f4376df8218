#pragma once

#include "meta/leagues/LeagueConfig.h"
#include "meta/profile/ProfileComponentBase.h"
#include "meta/statistics/StatisticType.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

/// The player's score on each season leaderboard, one record a board, with the season, server group and league it
/// belongs to. Features add to or set a score; a record rolls over when its season source says the season moved on,
/// and scores go to the server's leaderboards in batches. A season's end sends a mail whose reward asks the server
/// for the final board; the reward processor turns it into the place's reward, or drops the mail when the place
/// earned nothing.
class LeagueComponent final : public ProfileComponentWithModel<LeagueComponent, LeagueConfig> {
public:
    /// The player's standing on one season leaderboard.
    class Leaderboard final : public virtual Object {
    public:
        int League = 0;   ///< The arena index of the reward tables.
        int Index = -1;   ///< The season the score belongs to.
        int Bucket = -1;  ///< The server group; -1 while none is known.
        LeaderboardType Id{};
        int Score = 0;
        int Place = -1;                                           ///< Zero-based, in the last fetched board.
        int LastSeenPlace = -1;                                   ///< When the player last closed the board.
        const LeagueConfig::LeaderboardConfig* Config = nullptr;  ///< Not saved: attached on load and look-up.

        /// The server's name of the board: "CascadeSeason-14" without a bucket, "CascadeSeason-14-3" with one.
        std::string Name() const;
        std::string GetName(int bucket) const;
    };

    /// Saved under "League".
    class Model final : public ProfileComponentWithData::IData {
    public:
        std::vector<Ref<Leaderboard>> Leaderboards;
    };

    // The season-end mail's reward processor and provider, in LeagueMailRewards.h.
    class RewardProcessor;
    class MailRewardProvider;

    /// Makes sure every configured board has a record.
    void Load() override;

    /// The record of a board, rolled over first when its season moved on and the time is trusted.
    Ref<Leaderboard> GetLeaderboard(LeaderboardType type);
    void Increment(LeaderboardType type, int value);
    void SetValue(LeaderboardType type, int value);
    /// A statistic grew: the board it feeds gains as much.
    void AddStatisticsValue(StatisticType type, int delta);
    /// Asks the record's season to roll it over; false without a season or when nothing moved.
    bool TryCompleteSeason(Leaderboard& record);
    const std::vector<Ref<Leaderboard>>& Leaderboards() const { return Data().Leaderboards; }
    /// The league's icon, the index clamped; none without icons.
    Ref<Sprite> GetLeagueIcon(int league) const;

private:
    /// GetLeaderboard, telling whether the season rolled over.
    Ref<Leaderboard> Lookup(LeaderboardType type, bool& rolled);
    LeagueConfig::ILeaderboardSeason* SeasonOf(const Leaderboard& record);
    void Report(const Leaderboard& record);
};

/// The season that a leaderboard runs in, as the timed event behind it sees it.
class LeagueConfig::ILeaderboardSeason : public IGetCurrentPlayer {
public:
    virtual ~ILeaderboardSeason() = default;
    /// The number of the season running now.
    virtual int AvailableNum() = 0;
    virtual int Duration() = 0;
    virtual int RemainTime() = 0;
    /// An earlier season is over; the running one once its end has passed.
    virtual bool IsCompleted(int index) = 0;
    virtual Ref<Sprite> GetLeagueIcon(int league) = 0;
    virtual std::string GetLeagueCaption(int league) = 0;
    /// Moves a record of another season to the running one; false when it is already there.
    virtual bool CompleteSeason(LeagueComponent& league, LeagueComponent::Leaderboard& record) = 0;
    virtual bool CanReportScore() = 0;
    virtual int MaxBucket() = 0;
};

}

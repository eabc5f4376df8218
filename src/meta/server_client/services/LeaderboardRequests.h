#pragma once

#include "meta/leagues/LeagueComponent.h"
#include "meta/server_client/ServerComponent.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class IReward;
class PublicPlayerInfo;
struct LeaderBoardRecord;
enum class LeaderboardType : std::int32_t;

/// Fetches leaderboards from the server and keeps the last rows of each in memory for the views. League tables are
/// also kept in the preferences, so that one can be shown offline.
class LeaderboardRequests final : public ServerComponent {
public:
    /// One row of a table; other features show boards with it too.
    struct LeaderboardEntry {
        Ref<PublicPlayerInfo> Info;
        int Score = 0;
        int Place = 0;
        std::vector<Ref<IReward>> Rewards;  ///< Filled by the features that show rewards beside rows.

        /// The row is the current player's.
        bool IsPlayer() const;
        /// Takes a record of the server, with the player's cached card.
        LeaderboardEntry& Apply(const LeaderBoardRecord& record, LeaderboardRequests& requests);
    };

    /// A table by name, shared with the views that show it.
    class Leaderboard final : public virtual Object {
    public:
        std::string Name;
        std::optional<LeaderboardEntry> PlayerEntry;  ///< The current player's row, when known.
        std::vector<LeaderboardEntry> Entries;
    };

    /// The stored form of a league table: three lists that run in step.
    struct Snapshot {
        std::string Name;
        std::vector<std::string> Ids;
        std::vector<int> Scores;
        std::vector<int> Places;
    };

    using LeaderboardCallback = std::function<void(const Ref<Leaderboard>& leaderboard)>;

    /// Made on first use, one a name, and kept while the service lives.
    std::vector<Ref<Leaderboard>> List;

    /// The profile is flagged as a cheater: its own row is missing from the tables.
    bool HasBan() const;

    Ref<Leaderboard> GetLeaderboard(std::string_view name);
    /// Returns the rows of the last fetch at once and fetches anew; the completion gets null on failure.
    Ref<Leaderboard> GetLeaderboard(std::string_view name, LeaderboardCallback onComplete, int count,
                                    int countAroundPlayer);
    /// The same for a league table, which is shown from its snapshot while offline. On failure the completion gets
    /// null and then the league is asked to merge its group.
    Ref<Leaderboard> GetLeaderboard(const Ref<LeagueComponent::Leaderboard>& league, LeaderboardCallback onComplete,
                                    std::function<void()> onGroupMerge);

    void SaveSnapshot(LeaderboardType type, const Leaderboard& leaderboard);
    void TryRestoreSnapshot(LeaderboardType type, Leaderboard& leaderboard);
    static std::string SnapshotKey(LeaderboardType type);

private:
    void ReplaceEntries(Leaderboard& leaderboard, const std::vector<LeaderBoardRecord>& records);
    static void CopyPlayerPlace(const Leaderboard& leaderboard, LeagueComponent::Leaderboard& league);
};

}

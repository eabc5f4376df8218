/*
 * Turns the clan war's attack records into a ranked leaderboard. CreateLeaderboard adds each
 * record's points to its player's row, which RowOf finds or makes, then sorts the rows and moves
 * their entries into the result. Places are known only after sorting.
 */
#include "meta/server_client/services/ClanWarRecordsResponse.h"

#include "engine/reflect/Describe.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/services/PlayerRequests.h"

#include <algorithm>

namespace game {

DESCRIBE(ClanWarRecordsResponse::Record) {
    FIELD(Player);
    FIELD(Opponent);
    FIELD(Win);
    FIELD(ObjectId);
    FIELD(Points);
    FIELD(Timestamp);
}

DESCRIBE(ClanWarRecordsResponse) {
    FIELD(Records);
}

namespace {

using Entry = LeaderboardRequests::LeaderboardEntry;

/// A player's row while the records are counted.
struct Row {
    std::string Player;
    Entry Entry;
};

// The reference holds only until the next call, since adding a row may move the vector's storage.
Row& RowOf(std::vector<Row>& rows, const std::string& player, PlayerProfile& profile) {
    const auto found = std::ranges::find(rows, player, &Row::Player);
    if (found != rows.end()) {
        return *found;
    }
    return rows.emplace_back(Row{player, {.Info = profile.Server().Players().GetShortPlayerInfo(player)}});
}

}

Ref<LeaderboardRequests::Leaderboard> ClanWarRecordsResponse::CreateLeaderboard(const std::vector<Record>& records,
                                                                                PlayerProfile& profile) {
    std::vector<Row> rows;
    for (const Record& record : records) {
        RowOf(rows, record.Player, profile).Entry.Score += record.Points;
    }
    // Stable, so equal scores keep the order of first appearance. Records A 3, B 5, A 4 give A 7
    // at place 0 and B 5 at place 1.
    std::ranges::stable_sort(rows, std::ranges::greater{}, [](const Row& row) { return row.Entry.Score; });
    const Ref<LeaderboardRequests::Leaderboard> leaderboard = New<LeaderboardRequests::Leaderboard>();
    leaderboard->Name = "ClanWar";
    for (Row& row : rows) {
        row.Entry.Place = static_cast<int>(leaderboard->Entries.size());
        // The copy must precede the move below, which empties the row's entry.
        if (row.Player == profile.PlayfabId()) {
            leaderboard->PlayerEntry = row.Entry;
        }
        leaderboard->Entries.push_back(std::move(row.Entry));
    }
    return leaderboard;
}

}

/*
 * Checks how single clan war attacks are added up into a leaderboard, with one row a player,
 * sorted by points from high to low, and a separate entry for the current player.
 * CreateLeaderboard works on the records and the profile it is given, so no request or frame is
 * needed.
 */
#include "ServicesTest.h"
#include "meta/server_client/services/ClanWarRecordsResponse.h"
#include "meta/server_client/services/PublicPlayerInfo.h"

namespace game {
namespace {

using ClanWarRecordsResponseTest = ServicesTest;

ClanWarRecordsResponse::Record Attack(std::string player, int points) {
    return {.Player = std::move(player), .Points = points};
}

TEST_F(ClanWarRecordsResponseTest, EachPlayersAttacksAddUpToOneRowBestFirst) {
    // The attacks are interleaved, so the sums cannot rely on a player's records standing
    // together: ann has 3 + 4 = 7, me 5 + 1 = 6 and bob 1 + 2 = 3.
    const std::vector<ClanWarRecordsResponse::Record> records = {Attack("ann", 3), Attack("me", 5),  Attack("bob", 1),
                                                                 Attack("ann", 4), Attack("bob", 2), Attack("me", 1)};

    const Ref<LeaderboardRequests::Leaderboard> board = ClanWarRecordsResponse::CreateLeaderboard(records, *Profile);

    EXPECT_EQ(board->Name, "ClanWar");
    ASSERT_EQ(board->Entries.size(), 3u);
    const std::pair<std::string, int> expected[] = {{"ann", 7}, {"me", 6}, {"bob", 3}};
    for (int place = 0; place < 3; ++place) {
        const auto& row = board->Entries[place];
        ASSERT_TRUE(row.Info);
        EXPECT_EQ(row.Info->PlayfabId, expected[place].first);
        EXPECT_EQ(row.Score, expected[place].second);
        // Places count from 0, so the best row has place 0.
        EXPECT_EQ(row.Place, place);
    }
    // The profile's own id is "me", so its row is repeated here with the place it has among all
    // rows.
    ASSERT_TRUE(board->PlayerEntry.has_value());
    EXPECT_EQ(board->PlayerEntry->Score, 6);
    EXPECT_EQ(board->PlayerEntry->Place, 1);
}

TEST_F(ClanWarRecordsResponseTest, NoRecordsMakeAnEmptyBoardWithoutAPlayerRow) {
    const Ref<LeaderboardRequests::Leaderboard> board = ClanWarRecordsResponse::CreateLeaderboard({}, *Profile);
    EXPECT_EQ(board->Name, "ClanWar");
    EXPECT_TRUE(board->Entries.empty());
    EXPECT_FALSE(board->PlayerEntry.has_value());
}

}
}

/*
 * Checks friends, public cards, scores, hero records and league seasons end to end: one player's
 * service sends, and a service of the same or the other player reads the result back from a
 * running server. Requests complete while frames run, so each step waits on a callback, a change
 * event or a service's progress flag before the next one relies on it. A is also the current
 * player of the game, which the leaderboard rows are compared with.
 */
#include "LiveServerTest.h"
#include "engine/reflect/Json.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PrefsComponent.h"
#include "meta/server_client/LeagueMessages.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/ServerHttpRequests.h"
#include "meta/server_client/services/FriendsRequests.h"
#include "meta/server_client/services/HeroRequests.h"
#include "meta/server_client/services/LeaderboardRequests.h"
#include "meta/server_client/services/PlayerRequests.h"
#include "meta/server_client/services/PublicHeroInfo.h"
#include "meta/server_client/services/PublicPlayerInfo.h"
#include "meta/server_client/services/StatisticsRequests.h"

#include <cstdint>
#include <limits>
#include <optional>

namespace game {
namespace {

/// The services of two players, each logged in on a device of its own, against the game's own server.
class LiveServer : public LiveServerTest {
protected:
    LiveServer() : LiveServerTest("device-of-a", "device-of-b") {
        // Without a server A is an empty reference and must not become the current player. With
        // one, this is what lets IsPlayer() recognise A's own row.
        if (HasServer()) {
            IGetCurrentPlayer::SetProfile(A);
        }
    }
};

TEST_F(LiveServer, AFriendRequestTravelsFromOnePlayerToTheOtherAndBack) {
    SKIP_WITHOUT_SERVER();
    ASSERT_FALSE(A->PlayfabId().empty());
    bool invited = false;
    A->Server().Requests().InviteFriend(B->PlayfabId(), [&](bool success) { invited = success; }, true);
    ASSERT_TRUE(RunUntil([&] { return invited; }));

    FriendsRequests& friendsOfB = B->Server().Friends();
    // The counter tells the steps apart: 1 after the list is fetched, 2 after the acceptance. The
    // waits compare for equality, so an extra event that skips past a value makes them run out.
    int changes = 0;
    friendsOfB.OnChanged.Add([&] { ++changes; });
    friendsOfB.Request();
    ASSERT_TRUE(RunUntil([&] { return changes == 1; }));
    ASSERT_EQ(friendsOfB.PendingApprove.size(), 1u);
    EXPECT_EQ(friendsOfB.PendingApprove[0]->PlayfabId, A->PlayfabId());
    EXPECT_TRUE(friendsOfB.SuggestedIds.empty() || !friendsOfB.SuggestedIds.contains(A->PlayfabId()));

    friendsOfB.AcceptFriend(A->PlayfabId());
    ASSERT_TRUE(RunUntil([&] { return changes == 2; }));
    ASSERT_EQ(friendsOfB.Accepted().size(), 1u);
    EXPECT_TRUE(friendsOfB.PendingApprove.empty());

    FriendsRequests& friendsOfA = A->Server().Friends();
    bool refreshed = false;
    friendsOfA.OnChanged.Add([&] { refreshed = true; });
    // A does nothing but fetch its list again, so finding B there shows that B's acceptance was
    // recorded for both sides.
    friendsOfA.Request();
    ASSERT_TRUE(RunUntil([&] { return refreshed; }));
    ASSERT_EQ(friendsOfA.Accepted().size(), 1u);
    EXPECT_EQ(friendsOfA.Accepted()[0]->PlayfabId, B->PlayfabId());
}

TEST_F(LiveServer, APublishedCardAndAReportedScoreAreWhatTheOtherSideReads) {
    SKIP_WITHOUT_SERVER();
    // This setting serves as a marker: with the value 1 the published card reads as LockInvite(),
    // which the loop below looks for.
    B->Prefs().SetInt("PublicInfoSettings", 1);
    B->Server().Players().UpdatePlayerInfo(false);
    // A publication goes out about a second after it was asked for, so these frames carry it past
    // that delay before the wait for the routine's end.
    RunSeconds(1.5f);
    ASSERT_TRUE(RunUntil([&] { return !B->Server().Players().UpdateInfoRoutine; }));

    // The routine ends when B's card is sent, not when the server has stored it: read until it shows or time is up.
    Ref<PublicPlayerInfo> seen;
    for (int attempt = 0; attempt < 20 && !(seen && seen->LockInvite()); ++attempt) {
        // Dropping the previous card makes the wait below end on this attempt's answer. The last
        // argument of the call forces a request to the server.
        seen = {};
        A->Server().Players().UpdateShortPlayerInfo(
            B->PlayfabId(), [&](const Ref<PublicPlayerInfo>& card) { seen = card; }, true);
        ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(seen); }));
    }
    EXPECT_TRUE(seen->LockInvite()) << "the server hands out the card that B published";
    EXPECT_TRUE(seen->Attempted);

    A->Server().Statistics().UpdateStatistics({{.Id = "Cascade", .Score = 42}});
    // The report does not start inside UpdateStatistics, so waiting for "not in progress" alone
    // would succeed at once, and the board could be read before the score got there. Hence the
    // wait for the start, then for the end.
    ASSERT_TRUE(RunUntil([&] { return A->Server().Statistics().InProgress; }));
    ASSERT_TRUE(RunUntil([&] { return !A->Server().Statistics().InProgress; }));
    Ref<LeaderboardRequests::Leaderboard> board;
    A->Server().Leaderboards().GetLeaderboard(
        "Cascade", [&](const Ref<LeaderboardRequests::Leaderboard>& answered) { board = answered; }, 10, 3);
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(board); }));
    ASSERT_EQ(board->Entries.size(), 1u);
    EXPECT_TRUE(board->Entries[0].IsPlayer());
    EXPECT_EQ(board->Entries[0].Score, 42);

    const Ref<PublicHeroInfo> hero = A->Server().Heroes().GetHeroInfo(B->PlayfabId());
    // The record is returned at once and filled later. A positive timestamp marks the server's
    // answer, even when that answer holds no hero.
    ASSERT_TRUE(RunUntil([&] { return hero->SyncTimestamp > 0; }));
    EXPECT_TRUE(hero->Levels.empty()) << "B has published no hero yet";
}

/// A season far ahead would finish the player's running group at once and answer its place as a reward: the server
/// refuses it, and the group stays open.
TEST_F(LiveServer, ALeagueSeasonBeyondAnyTheGameCountsIsRefusedAndFinishesNothing) {
    SKIP_WITHOUT_SERVER();
    const auto ask = [&](std::int32_t season) {
        // The answer and the fact of being answered are kept apart: a refusal ends the wait but
        // leaves the optional empty, which is how the caller sees it.
        std::optional<LeagueBucketResponse> answer;
        bool answered = false;
        LeagueBucketRequest request{.Name = "Cascade", .League = 1, .Season = season};
        A->Server().Requests().GetLeagueBucket(request, [&](const LeagueBucketResponse* reply, bool success) {
            answered = true;
            if (success && reply) {
                answer = *reply;
            }
        });
        EXPECT_TRUE(RunUntil([&] { return answered; }));
        return answer;
    };
    const std::optional<LeagueBucketResponse> seated = ask(3);
    ASSERT_TRUE(seated);
    // The group's board is named by league, season and bucket number. For bucket 7 the id would be
    // "Cascade-3-7", so the seat must be known before the score is reported.
    A->Server().Statistics().UpdateStatistics({{.Id = "Cascade-3-" + std::to_string(seated->Bucket), .Score = 42}});
    ASSERT_TRUE(RunUntil([&] { return A->Server().Statistics().InProgress; }));
    ASSERT_TRUE(RunUntil([&] { return !A->Server().Statistics().InProgress; }));

    // The largest 32-bit value, 2147483647, lies far above the limit of 1000000 that the error
    // names.
    EXPECT_FALSE(ask(std::numeric_limits<std::int32_t>::max())) << "no game counts that many seasons";
    EXPECT_TRUE(TakeError("Season must be from -1 to 1000000"));
    // Asking for the running season again shows that the refused request had no effect: had it
    // closed the group, the result would no longer be open for season 4 to pay out.
    const std::optional<LeagueBucketResponse> again = ask(3);
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->Rewards.empty()) << "season 3 still runs";

    const std::optional<LeagueBucketResponse> next = ask(4);
    ASSERT_TRUE(next);
    ASSERT_EQ(next->Rewards.size(), 1u) << "the next season finishes it";
    EXPECT_EQ(next->Rewards[0].Season, 3);
    // Places count from 0, so A, the one player with a score in this group, finishes first.
    EXPECT_EQ(next->Rewards[0].Place, 0);
}

}
}

/*
 * Exercises friendship through the server's requests: invitations, acceptance, removal, gifts of
 * energy, likes, suggestions and the limit on friends. Players are made by logging in with device
 * names, one side sends a request, and the other side's friend list is then fetched to see the
 * effect. Reading that list also collects waiting energy, so the number and order of the reads
 * matter. One test writes to the server's database directly to fix the order of the suggestions.
 */
#include "HubTestClient.h"
#include "ServerFixture.h"

#include <algorithm>
#include <filesystem>
#include <ranges>

#include <sqlite3.h>

namespace server {

namespace {

using FriendsTest = ServerFixture;

// Keeps the order of the answer, so comparing the result checks the order too. It starts as an
// array because an empty list must equal Json::array(), which a null value would not.
Json Ids(const Json& friends) {
    Json ids = Json::array();
    for (const Json& entry : friends) {
        ids.push_back(entry["PlayfabId"]);
    }
    return ids;
}

TEST_F(FriendsTest, AnInvitationPushesARefreshAndAcceptingMakesFriendsOnBothSides) {
    Player ann = Login("ann-device");
    Player bob = Login("bob-device");
    // The hub has to be open before the invitation is sent, or the push could go out with nobody
    // listening.
    HubTestClient bobsHub(Port(), "access_token=" + bob.Token);
    ASSERT_TRUE(bobsHub.Connected());

    EXPECT_EQ(PostJson("friends/invite", {{"Id", bob.Id}}, ann.Token)["Result"], 0);
    EXPECT_TRUE(bobsHub.WaitFor(1, "RefreshFriends", std::chrono::seconds(5)));
    Json bobs = PostJson("friends/GetFriends", {{"NeedSuggestions", false}}, bob.Token);
    EXPECT_EQ(Ids(bobs["PendingApprove"]), Json::array({ann.Id}));

    Json accepted = PostJson("friends/AcceptFriend", {{"Id", ann.Id}}, bob.Token);
    EXPECT_EQ(accepted["Result"], 0);
    EXPECT_EQ(accepted["Friend"]["PlayfabId"], ann.Id);
    EXPECT_EQ(Ids(PostJson("friends/GetFriends", Json::object(), ann.Token)["Friends"]), Json::array({bob.Id}));
    EXPECT_EQ(PostJson("friends/GetFriends", Json::object(), bob.Token)["PendingApprove"], Json::array());

    PostJson("friends/SendEnergy", {{"Id", ann.Id}}, bob.Token);
    // The first read shows the gift and takes it, so the same request straight after shows 0.
    EXPECT_EQ(PostJson("friends/GetFriends", Json::object(), ann.Token)["Friends"][0]["Energy"], 1);
    EXPECT_EQ(PostJson("friends/GetFriends", Json::object(), ann.Token)["Friends"][0]["Energy"], 0);

    // Ann alone removes the friendship, and it is gone from Bob's list as well.
    EXPECT_EQ(PostJson("friends/RemoveFriend", {{"Id", bob.Id}}, ann.Token)["PlayfabId"], bob.Id);
    EXPECT_EQ(PostJson("friends/GetFriends", Json::object(), bob.Token)["Friends"], Json::array());
}

TEST_F(FriendsTest, AcceptingWhatNobodyAskedChangesNothing) {
    Player ann = Login("ann-device");
    Player bob = Login("bob-device");
    Json reply = PostJson("friends/AcceptFriend", {{"Id", ann.Id}}, bob.Token);
    // The call still succeeds with Result 0; only the null Friend tells that no invitation was
    // there to accept.
    EXPECT_EQ(reply["Result"], 0);
    EXPECT_TRUE(reply["Friend"].is_null());
    EXPECT_EQ(PostJson("friends/GetFriends", Json::object(), bob.Token)["Friends"], Json::array());
    EXPECT_EQ(Post("friends/invite", {{"Id", bob.Id}}, bob.Token).Status, 400);
    EXPECT_EQ(Post("friends/invite", {{"Id", "NOBODY"}}, bob.Token).Status, 400);
}

TEST_F(FriendsTest, SuggestsPublishedPlayersThatAreNotFriendsOrExcluded) {
    Player me = Login("me");
    std::vector<Player> others;
    for (const std::string device : {"one", "two", "three"}) {
        others.push_back(Login(device));
        // Publishing a name is what makes a player eligible for suggestions.
        PostJson("player/update", {{"Info", {{"Name", device}}}}, others.back().Token);
    }
    PostJson("friends/invite", {{"Id", others[0].Id}}, me.Token);
    Json reply =
        PostJson("friends/GetFriends", {{"NeedSuggestions", true}, {"ExcludeSuggestions", {others[1].Id}}}, me.Token);
    // Of the three, the first is out because he is already invited and the second because the
    // request excludes him.
    EXPECT_EQ(Ids(reply["SuggestedFriends"]), Json::array({others[2].Id}));
    // The text is matched without regard to case: "TW" finds "two" and neither of the others.
    Json found = PostJson("friends/find", {{"Text", "TW"}, {"Level", 1}}, me.Token);
    EXPECT_EQ(Ids(found["Friends"]), Json::array({others[1].Id}));
    // A search without a text gives suggestions: three players have published, one of them is
    // invited already, so two remain.
    Json suggested = PostJson("friends/find", {{"Level", 1}}, me.Token);
    EXPECT_EQ(suggested["Friends"].size(), 2u);
}

/// Sets when a player was last seen, straight in the server's database, so that players share a second for sure.
void SetLastSeen(const std::string& folder, const std::string& playerId, long long seen) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open((std::filesystem::path(folder) / "server.sqlite3").c_str(), &database), SQLITE_OK);
    sqlite3_stmt* update = nullptr;
    sqlite3_prepare_v2(database, "UPDATE players SET last_seen = ? WHERE id = ?", -1, &update, nullptr);
    sqlite3_bind_int64(update, 1, seen);
    // Parameters count from 1. SQLITE_TRANSIENT has SQLite take its own copy of the id.
    sqlite3_bind_text(update, 2, playerId.c_str(), -1, SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(update), SQLITE_DONE);
    // The statement must be finalized first, since sqlite3_close refuses to close a connection
    // that still has one.
    sqlite3_finalize(update);
    sqlite3_close(database);
}

TEST_F(FriendsTest, SuggestionsGoFromTheLatestSeenAndPlayersOfOneSecondInTheOrderTheyJoined) {
    Player me = Login("me");
    // Seen at one of three moments, most of them sharing one; the first joined is the first of its second.
    const std::vector<long long> seen = {200, 300, 300, 100, 300, 200, 300, 100, 200, 300, 300, 200, 100, 300};
    std::vector<Player> others;
    for (std::size_t index = 0; index < seen.size(); ++index) {
        others.push_back(Login("device-" + std::to_string(index)));
        PostJson("player/update", {{"Info", {{"Name", "player " + std::to_string(index)}}}}, others.back().Token);
        // Set after the player's own requests, so that none of them can overwrite the time.
        SetLastSeen(_folder, others.back().Id, seen[index]);
    }
    // Seen last of all, but without a card to show.
    SetLastSeen(_folder, Login("no-card").Id, 400);
    // Player 2 drops out by this invitation and player 4 by the exclusion in the request below,
    // both from the most crowded second.
    PostJson("friends/invite", {{"Id", others[2].Id}}, me.Token);
    std::vector<std::size_t> order;
    for (std::size_t index = 0; index < seen.size(); ++index) {
        if (index != 2 && index != 4) {
            order.push_back(index);
        }
    }
    // The sort must be stable to keep the order of joining within one second. Of the twelve left
    // it gives 1, 6, 9, 10, 13 (300), then 0, 5, 8, 11 (200), then 3, 7, 12 (100). The cut at ten
    // falls inside the last group, so 3 is shown while 7 and 12 are not.
    std::ranges::stable_sort(order, [&](std::size_t one, std::size_t other) { return seen[one] > seen[other]; });
    Json expected = Json::array();
    for (std::size_t index : order | std::views::take(10)) {
        expected.push_back(others[index].Id);
    }

    Json reply =
        PostJson("friends/GetFriends", {{"NeedSuggestions", true}, {"ExcludeSuggestions", {others[4].Id}}}, me.Token);
    EXPECT_EQ(Ids(reply["SuggestedFriends"]), expected);
}

TEST_F(FriendsTest, TheFiftyFirstFriendIsRefused) {
    Player host = Login("host");
    for (int index = 0; index < FriendsHandlers::MostFriends; ++index) {
        Player guest = Login("guest-" + std::to_string(index));
        PostJson("friends/invite", {{"Id", host.Id}}, guest.Token);
        // Stops at the first failure, as the checks below mean something only when the host's list
        // is exactly full.
        ASSERT_EQ(PostJson("friends/AcceptFriend", {{"Id", guest.Id}}, host.Token)["Result"], 0);
    }
    Player late = Login("late");
    // The two results tell whose list is full: 2 when it is that of the player invited, 1 when it
    // is the inviter's own.
    EXPECT_EQ(PostJson("friends/invite", {{"Id", host.Id}}, late.Token)["Result"], 2);
    EXPECT_EQ(PostJson("friends/invite", {{"Id", late.Id}}, host.Token)["Result"], 1);
}

}

TEST_F(FriendsTest, AGiftWithoutAnIdGoesToEveryFriend) {
    Player me = Login("me");
    Player ann = Login("ann-device");
    Player bob = Login("bob-device");
    for (const Player& other : {ann, bob}) {
        PostJson("friends/invite", {{"Id", me.Id}}, other.Token);
        PostJson("friends/AcceptFriend", {{"Id", other.Id}}, me.Token);
    }
    // An empty body names no receiver, so each friend is given one energy; the sender's own list
    // shows none in return.
    EXPECT_EQ(Post("friends/SendEnergy", Json::object(), me.Token).Status, 200);
    for (const Player& other : {ann, bob}) {
        Json friends = PostJson("friends/GetFriends", Json::object(), other.Token)["Friends"];
        ASSERT_EQ(friends.size(), 1u);
        EXPECT_EQ(friends[0]["Energy"], 1);
    }
    EXPECT_EQ(PostJson("friends/GetFriends", Json::object(), me.Token)["Friends"][0]["Energy"], 0);
}

TEST_F(FriendsTest, APlayerLikesHimselfOnlyWithTheLikesOfALongAbsence) {
    Player me = Login("me");
    Player ann = Login("ann-device");
    EXPECT_EQ(PostJson("friends/like", {{"Id", me.Id}, {"Count", 40}}, me.Token)["Likes"], 40);
    // Of the 1000 likes only 150 are added to the 40 already there, which makes 190. Likes for
    // another player are held much lower: 40 sent to Ann count as 10.
    EXPECT_EQ(PostJson("friends/like", {{"Id", me.Id}, {"Count", 1000}}, me.Token)["Likes"], 190);
    EXPECT_EQ(PostJson("friends/like", {{"Id", ann.Id}, {"Count", 40}}, me.Token)["Likes"], 10);
}

TEST_F(FriendsTest, TheAdminSeatsAFriendWithAGiftOrAnInvitation) {
    Player me = Login("me");
    Player ann = Login("ann-device");
    Player bob = Login("bob-device");
    // FriendId is the receiving side: the gift waits in the list of that player, and the
    // invitation below awaits his approval instead of making a friend at once.
    PostJson("admin/friend", {{"PlayerId", ann.Id}, {"FriendId", me.Id}, {"Energy", true}});
    PostJson("admin/friend", {{"PlayerId", bob.Id}, {"FriendId", me.Id}, {"Invite", true}});
    Json mine = PostJson("friends/GetFriends", Json::object(), me.Token);
    EXPECT_EQ(Ids(mine["Friends"]), Json::array({ann.Id}));
    EXPECT_EQ(mine["Friends"][0]["Energy"], 1);
    EXPECT_EQ(Ids(mine["PendingApprove"]), Json::array({bob.Id}));
    EXPECT_EQ(Post("admin/friend", {{"PlayerId", "nobody"}, {"FriendId", me.Id}}).Status, 400);
}

}

#include "HubTestClient.h"
#include "ServerFixture.h"

namespace server {

namespace {

using FriendsTest = ServerFixture;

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
    EXPECT_EQ(PostJson("friends/GetFriends", Json::object(), ann.Token)["Friends"][0]["Energy"], 1);
    EXPECT_EQ(PostJson("friends/GetFriends", Json::object(), ann.Token)["Friends"][0]["Energy"], 0);

    EXPECT_EQ(PostJson("friends/RemoveFriend", {{"Id", bob.Id}}, ann.Token)["PlayfabId"], bob.Id);
    EXPECT_EQ(PostJson("friends/GetFriends", Json::object(), bob.Token)["Friends"], Json::array());
}

TEST_F(FriendsTest, AcceptingWhatNobodyAskedChangesNothing) {
    Player ann = Login("ann-device");
    Player bob = Login("bob-device");
    Json reply = PostJson("friends/AcceptFriend", {{"Id", ann.Id}}, bob.Token);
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
        PostJson("player/update", {{"Info", {{"Name", device}}}}, others.back().Token);
    }
    PostJson("friends/invite", {{"Id", others[0].Id}}, me.Token);
    Json reply =
        PostJson("friends/GetFriends", {{"NeedSuggestions", true}, {"ExcludeSuggestions", {others[1].Id}}}, me.Token);
    EXPECT_EQ(Ids(reply["SuggestedFriends"]), Json::array({others[2].Id}));
    Json found = PostJson("friends/find", {{"Text", "TW"}, {"Level", 1}}, me.Token);
    EXPECT_EQ(Ids(found["Friends"]), Json::array({others[1].Id}));
    Json suggested = PostJson("friends/find", {{"Level", 1}}, me.Token);
    EXPECT_EQ(suggested["Friends"].size(), 2u);
}

TEST_F(FriendsTest, TheFiftyFirstFriendIsRefused) {
    Player host = Login("host");
    for (int index = 0; index < FriendsHandlers::MostFriends; ++index) {
        Player guest = Login("guest-" + std::to_string(index));
        PostJson("friends/invite", {{"Id", host.Id}}, guest.Token);
        ASSERT_EQ(PostJson("friends/AcceptFriend", {{"Id", guest.Id}}, host.Token)["Result"], 0);
    }
    Player late = Login("late");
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
    EXPECT_EQ(PostJson("friends/like", {{"Id", me.Id}, {"Count", 1000}}, me.Token)["Likes"], 190);
    EXPECT_EQ(PostJson("friends/like", {{"Id", ann.Id}, {"Count", 40}}, me.Token)["Likes"], 10);
}

TEST_F(FriendsTest, TheAdminSeatsAFriendWithAGiftOrAnInvitation) {
    Player me = Login("me");
    Player ann = Login("ann-device");
    Player bob = Login("bob-device");
    PostJson("admin/friend", {{"PlayerId", ann.Id}, {"FriendId", me.Id}, {"Energy", true}});
    PostJson("admin/friend", {{"PlayerId", bob.Id}, {"FriendId", me.Id}, {"Invite", true}});
    Json mine = PostJson("friends/GetFriends", Json::object(), me.Token);
    EXPECT_EQ(Ids(mine["Friends"]), Json::array({ann.Id}));
    EXPECT_EQ(mine["Friends"][0]["Energy"], 1);
    EXPECT_EQ(Ids(mine["PendingApprove"]), Json::array({bob.Id}));
    EXPECT_EQ(Post("admin/friend", {{"PlayerId", "nobody"}, {"FriendId", me.Id}}).Status, 400);
}

}

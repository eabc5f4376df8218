/*
 * Checks the friends list and the requests that wait for approval, against a scripted peer. The
 * fixture's constructor runs one full refresh, so every test starts with friend f1, asker "asker",
 * suggestion s1, one change counted and no requests on record. PendingApprove holds both askers
 * and suggestions, and SuggestedIds tells them apart, which decides whether accepting or declining
 * one needs the server's answer. Some changes show at once and others only after the reply, so the
 * tests check both before and after running frames.
 */
#include "ServicesTest.h"
#include "engine/reflect/Json.h"
#include "meta/server_client/services/FriendsRequests.h"
#include "meta/server_client/services/PlayerRequests.h"
#include "meta/server_client/services/PublicPlayerInfo.h"

namespace game {
namespace {

class Friends : public ServicesTest {
protected:
    Friends() {
        // f1 stands among the friends and the suggestions alike, so the refresh has to filter it
        // out of the second list.
        Peer.Reply = Ok(R"({"Friends": [{"PlayfabId": "f1", "Energy": 2}],
                            "PendingApprove": [{"PlayfabId": "asker"}],
                            "SuggestedFriends": [{"PlayfabId": "s1"}, {"PlayfabId": "f1"}]})");
        Service().OnChanged.Add([this] { ++Changes; });
        Service().Request();
        RunUntil([this] { return Changes == 1; });
        // Forgets the refresh's own requests, so that Paths and BodyOf speak only of what the test
        // itself caused.
        Peer.Requests.clear();
    }

    FriendsRequests& Service() const { return Server().Friends(); }

    static std::vector<std::string> IdsOf(const std::vector<Ref<PublicPlayerInfo>>& cards) {
        std::vector<std::string> ids;
        for (const auto& card : cards) {
            ids.push_back(card->PlayfabId);
        }
        return ids;
    }

    int Changes = 0;
};

using Names = std::vector<std::string>;

TEST_F(Friends, ARefreshListsFriendsThenAskersThenSuggestionsThatAreNoFriends) {
    EXPECT_EQ(IdsOf(Service().Accepted()), Names{"f1"});
    EXPECT_EQ(IdsOf(Service().PendingApprove), (Names{"asker", "s1"}));
    EXPECT_EQ(Service().SuggestedIds, std::set<std::string>{"s1"});
    EXPECT_EQ(Service().Accepted()[0]->Friend->Energy, 0) << "a waiting gift is noted once and its count cleared";
    EXPECT_FALSE(Service().HasNewData());
}

TEST_F(Friends, FriendsAndAskersCountAndTheOwnCardUnlessSkipped) {
    PlayerRequests& players = Server().Players();
    EXPECT_TRUE(Service().IsFriendOrMe(*players.GetShortPlayerInfo("me"), false));
    EXPECT_FALSE(Service().IsFriendOrMe(*players.GetShortPlayerInfo("me"), true));
    // Someone who has asked for friendship counts as a friend here before being accepted.
    EXPECT_TRUE(Service().IsFriendOrMe(*players.GetShortPlayerInfo("asker"), true));
    EXPECT_FALSE(Service().IsFriendOrMe(*players.GetShortPlayerInfo("stranger"), false));
}

TEST_F(Friends, AcceptingASuggestionOnlyInvitesAndShowsItAsAFriendAtOnce) {
    Peer.Reply = Ok(R"({"Result": 0})");
    Service().AcceptFriend("s1");
    // No frame has run yet: a suggestion moves to the friends at once, and Changes goes from 1 to
    // 2 without an answer.
    EXPECT_EQ(IdsOf(Service().Accepted()), (Names{"f1", "s1"}));
    EXPECT_EQ(IdsOf(Service().PendingApprove), Names{"asker"});
    EXPECT_EQ(Changes, 2);
    ASSERT_TRUE(RunUntil([&] { return !Peer.Requests.empty(); }));
    RunFor(0.3f);
    // The new friend's card is asked for afresh; of the friends group only the invitation goes out.
    Names friendsPaths;
    for (const std::string& path : Paths()) {
        if (path.starts_with("friends/")) {
            friendsPaths.push_back(path);
        }
    }
    EXPECT_EQ(friendsPaths, Names{"friends/invite"});
    EXPECT_EQ(Json::Parse(BodyOf("friends/invite"))["Id"].AsText(), "s1");
}

TEST_F(Friends, AnAcceptanceAnsweredWithTheFriendsLimitDropsTheRequestButOurOwnLimitKeepsIt) {
    // Result 1 is our own limit, so the request stays for a later try. Result 2 below is the other
    // player's limit, and the request is dropped.
    Peer.Reply = Ok(R"({"Result": 1})");
    Service().AcceptFriend("asker");
    ASSERT_TRUE(RunUntil([&] { return !Peer.Requests.empty(); }));
    // Nothing changes in this case, so there is no event to wait for; the fixed time lets the
    // answer arrive.
    RunFor(0.3f);
    EXPECT_EQ(IdsOf(Service().PendingApprove), (Names{"asker", "s1"}));

    Peer.Reply = Ok(R"({"Result": 2})");
    Service().AcceptFriend("asker");
    ASSERT_TRUE(RunUntil([&] { return Changes == 2; }));
    EXPECT_EQ(IdsOf(Service().PendingApprove), Names{"s1"});

    Peer.Reply = Ok(R"({"Result": 0, "Friend": {"PlayfabId": "s9", "Energy": 1}})");
    // Put in by hand and not listed in SuggestedIds, s9 is treated as an asker, so it becomes a
    // friend only with the answer.
    Service().PendingApprove.push_back(Server().Players().GetShortPlayerInfo("s9"));
    Service().AcceptFriend("s9");
    ASSERT_TRUE(RunUntil([&] { return Changes == 3; }));
    // "asker" is absent: neither limit made a friend of it.
    EXPECT_EQ(IdsOf(Service().Accepted()), (Names{"f1", "s9"}));
}

TEST_F(Friends, DecliningASuggestionSendsNothingAndARemovalHappensBeforeTheAnswer) {
    bool declined = false;
    Service().RemoveFriend("s1", [&](bool success) { declined = success; });
    // The callback has already run, as turning down a suggestion concerns this device alone.
    EXPECT_TRUE(declined);
    EXPECT_EQ(IdsOf(Service().PendingApprove), Names{"asker"});

    Peer.Reply = ServerError();
    std::optional<bool> removed;
    Service().RemoveFriend("f1", [&](bool success) { removed = success; });
    EXPECT_TRUE(Service().Accepted().empty()) << "the friend leaves the list at once";
    ASSERT_TRUE(RunUntil([&] { return removed.has_value(); }));
    TakeError("");
    EXPECT_FALSE(*removed);
    EXPECT_TRUE(Service().Accepted().empty()) << "and stays off it until the next refresh";
    // Only the removal of f1 reached the peer, so declining s1 sent nothing.
    EXPECT_EQ(Paths(), Names{"friends/RemoveFriend"});
}

TEST_F(Friends, AFailedRefreshChangesNothing) {
    Peer.Reply = ServerError();
    // A signal from the server starts the same refresh as Request.
    Service().OnSignal({});
    ASSERT_TRUE(RunUntil([&] { return !Peer.Requests.empty(); }));
    RunFor(0.3f);
    TakeError("");
    // The one change is the fixture's own; a failed answer raises no event.
    EXPECT_EQ(Changes, 1);
    EXPECT_EQ(IdsOf(Service().Accepted()), Names{"f1"});
    EXPECT_FALSE(Json::Parse(BodyOf("friends/GetFriends"))["NeedSuggestions"].AsBool())
        << "the first refresh's suggestions are kept for a day";
}

}
}

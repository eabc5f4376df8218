/*
 * Drives the clan service from request to clan state: a call goes out to the loopback peer, its
 * scripted reply comes back, and the service updates the clan component, whose saved model, mails
 * and analytics are then checked. Since a test sets one reply that serves each request of a flow,
 * its JSON often merges the fields of several answers. Calls finish during later frames, so
 * results are read after RunUntil.
 */
#include "ClanTestProfile.h"

#include "meta/server_client/services/ClanRequests.h"

namespace game {
namespace {

/// The clan service, answered by the loopback peer, driving the clan component.
class ClanServiceTest : public ClanTestProfile {
protected:
    ClanServiceTest() { Spawn(R"({ "GameManagers": {} })"); }

    ClanRequests& Service() const { return Profile->Server().Clan(); }

    // Turns the asynchronous join into a plain call: the optional stays empty until the callback
    // fires. A timeout also returns Error, but then the expectation here has failed too.
    ClanRequests::JoinResult TryJoin(const ClanInfo& clan, bool ignoreLeaveCooldown = false) {
        std::optional<ClanRequests::JoinResult> result;
        Service().TryJoin(
            clan, "ClanUI", [&result](ClanRequests::JoinResult value) { result = value; }, ignoreLeaveCooldown);
        EXPECT_TRUE(RunUntil([&result] { return result.has_value(); }));
        return result.value_or(ClanRequests::JoinResult::Error);
    }

    static std::string MembersOf(int count) {
        std::string members;
        for (int index = 0; index < count; ++index) {
            // The comma goes before each entry but the first, so a count of 2 gives m0,m1. "me" is
            // not among them.
            members += (index ? "," : "") + std::string(R"({"PlayfabId": "m)") + std::to_string(index) + R"("})";
        }
        return Ok(R"({"Members": [)" + members + "]}");
    }
};

TEST_F(ClanServiceTest, JoiningAnOpenClanMakesThePlayerAMember) {
    ClanInfo open = ClanRecord("open");
    open.Open = true;
    // Serves both the member list, which holds "x", and the join request, which reads PlayfabId
    // and Status. The player is then added after "x".
    Peer.Reply = Ok(R"({"Members": [{"PlayfabId": "x"}], "PlayfabId": "me", "Status": 3})");
    EXPECT_EQ(TryJoin(open), ClanRequests::JoinResult::Joined);
    EXPECT_EQ(Clan().Id(), "open");
    ASSERT_FALSE(Clan().Members().empty());
    EXPECT_EQ(Clan().Members().back().PlayfabId, "me");
}

TEST_F(ClanServiceTest, AnApplicationToAClosedClanIsRememberedForItsCooldown) {
    Peer.Reply = Ok(R"({"Members": [{"PlayfabId": "x"}], "PlayfabId": "me", "Status": 1})");
    EXPECT_EQ(TryJoin(ClanRecord("closed")), ClanRequests::JoinResult::Ask);
    EXPECT_FALSE(Clan().HasClan());
    ASSERT_EQ(Saved().Joins.size(), 1u);
    EXPECT_EQ(Saved().Joins[0].ClanId, "closed");
    // The clock has not moved, so the one-day wait that began with the first request still holds.
    EXPECT_EQ(TryJoin(ClanRecord("closed")), ClanRequests::JoinResult::Restricted);
}

TEST_F(ClanServiceTest, AFullClanIsRefusedWithoutAJoinRequest) {
    Config->MaxMembers = 3;
    ClanInfo open = ClanRecord("full");
    open.Open = true;
    // Three members meet the limit of 3. The count comes from the fetched list, so the clan is
    // found full before a join request is sent.
    Peer.Reply = MembersOf(3);
    EXPECT_EQ(TryJoin(open), ClanRequests::JoinResult::Error);
    EXPECT_FALSE(Clan().HasClan());
    EXPECT_TRUE(BodiesOf("clans/acceptInvite").empty());
}

TEST_F(ClanServiceTest, AnOpenClanAboveThePlayersLevelRestricts) {
    ClanInfo open = ClanRecord("high");
    open.Open = true;
    open.MinLevel = 50;
    EXPECT_EQ(TryJoin(open), ClanRequests::JoinResult::Restricted);
    // The level is compared on the client, so not a single request goes out.
    EXPECT_TRUE(Peer.Requests.empty());
}

TEST_F(ClanServiceTest, ACreatedClanIsFoundedWithThePlayerAsItsLeader) {
    SetGems(500);
    Peer.Reply = Ok(R"({"Id": "fresh", "Name": "Wolves", "Level": 1})");
    bool done = false;
    ClanInfo wanted;
    wanted.Name = "Wolves";
    Service().Create(wanted, [&done](const std::string* error) {
        // Success is reported as a null error pointer.
        EXPECT_EQ(error, nullptr);
        done = true;
    });
    ASSERT_TRUE(RunUntil([&done] { return done; }));
    EXPECT_EQ(Clan().Id(), "fresh");
    EXPECT_TRUE(Clan().IsAdmin("me"));
    EXPECT_EQ(Purse().Gems(), 400);
}

TEST_F(ClanServiceTest, AnAcceptedRequestJoinsTheClanUnderItsName) {
    // ClanId announces the accepted request; Id and Name then answer the "clans/get" that follows,
    // which is where the mail's clan name comes from.
    Peer.Reply = Ok(R"({"ClanId": "won", "Id": "won", "Name": "Wolves"})");
    Service().OnMainMenuLoaded();
    ASSERT_TRUE(RunUntil([this] { return !MailsFrom("mail.clan.sender").empty(); }));
    EXPECT_EQ(BodiesOf("clans/get").at(0)["Id"].AsText(), "won");
    ASSERT_EQ(MailsFrom("mail.clan.sender").size(), 1u);
    EXPECT_EQ(MailsFrom("mail.clan.sender").front()->Rewards.at(1).Payload, "Wolves") << "the welcome mail names it";
    EXPECT_EQ(Analytics->Sent("ClanEntrance").at(0)["Source"].AsText(), "Accepted");
}

TEST_F(ClanServiceTest, TheMainMenuSendsWhatIsPendingAndRefreshesTheClan) {
    JoinWith();
    Saved().Points = 12;
    Saved().Coins = 4;
    // Has to include "me", because a member list without the player counts as a kick and would end
    // the clan membership.
    Peer.Reply = Ok(R"({"Members": [{"PlayfabId": "me"}]})");
    Service().OnMainMenuLoaded();
    // Waits for the coins to arrive and for the points report to be over, since both bodies are
    // read below.
    ASSERT_TRUE(RunUntil([this] { return !BodiesOf("clans/addcoins").empty() && !Clan().SendPointsInProgress; }));
    EXPECT_EQ(BodiesOf("clans/addpoints").at(0)["Points"].AsInteger(), 12);
    EXPECT_EQ(BodiesOf("clans/addcoins").at(0)["Coins"].AsInteger(), 4);
    EXPECT_TRUE(Clan().HasClan());
}

}
}

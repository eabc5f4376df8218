/*
 * Drives the clan service against a scripted peer: a test sets Peer.Reply, calls the service, runs
 * frames until the callback has answered, then looks at the request paths and the cached state.
 * Calls that the service can refuse by itself answer before any frame runs and send nothing.
 * Others change local state at once and keep it whatever the server says. Applications also feed
 * the clan chat, so those tests look at the messages as well as the answers.
 */
#include "ServicesTest.h"
#include "engine/reflect/Json.h"
#include "engine/ui/EventSystem.h"
#include "meta/server_client/ClanMessages.h"
#include "meta/server_client/services/ClanRequests.h"
#include "meta/server_client/services/PlayerRequests.h"
#include "meta/server_client/services/PublicPlayerInfo.h"

namespace game {
namespace {

class Clans : public ServicesTest {
protected:
    /// The input blocker that the actions hold lives under the game's managers.
    Clans() { Spawn(R"({ "GameManagers": {} })"); }

    ClanRequests& Service() const { return Server().Clan(); }
};

TEST_F(Clans, CreatingAClanThatHasAnIdIsRefusedWithoutARequest) {
    ClanInfo existing;
    existing.Id = "c1";
    std::optional<std::string> error;
    // The callback gets a pointer to the error text, or null for none. Storing it in an optional
    // tells "not answered yet" from "answered without an error".
    Service().Create(existing, [&](const std::string* text) { error = text ? *text : "none"; });
    // Checked without running a frame, so the refusal has to come from inside the call.
    EXPECT_EQ(error, "AlreadyExist");

    Peer.Reply = Ok(R"({"Name": "Dust"})");
    error.reset();
    ClanInfo fresh;
    fresh.Name = "Dust";
    Service().Create(fresh, [&](const std::string* text) { error = text ? *text : "none"; });
    RunFrames();
    EXPECT_TRUE(EventSystem::IsOverUI({5, 5})) << "the blocker holds the screen until the answer";
    ASSERT_TRUE(RunUntil([&] { return error.has_value(); }));
    EXPECT_EQ(error, "Duplicate") << "a reply without an id means the name is taken";
    EXPECT_FALSE(EventSystem::IsOverUI({5, 5})) << "the blocker was lifted with the answer";
    // Only the second attempt reached the peer, which also proves that the refused one sent
    // nothing.
    EXPECT_EQ(Paths(), std::vector<std::string>{"clans/create"});
}

TEST_F(Clans, EditsAndRecruitingOfAClanThatIsNotThePlayersAnswerFalseWithoutARequest) {
    ClanInfo other;
    other.Id = "someone else's";
    std::vector<bool> answers;
    Service().UpdateClanData(other, [&](bool success) { answers.push_back(success); });
    Service().Recruit([&](bool success) { answers.push_back(success); });
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    // Time for a request that was queued rather than sent at once to show up; without it the empty
    // list would prove little.
    RunFor(0.3f);
    EXPECT_TRUE(Paths().empty());
}

TEST_F(Clans, ClanInformationIsCachedByIdAndAnUnknownIdGivesANewRecordEachTime) {
    // An unknown id yields a record that carries the id but is not stored, so a lookup does not
    // fill the cache with blanks.
    EXPECT_EQ(Service().GetCachedClanInfo("c9").Id, "c9");
    EXPECT_TRUE(Service().CachedClanInfos.empty());
    Peer.Reply = Ok(R"({"Id": "c9", "Name": "Rust", "Members": 12})");
    std::optional<std::string> name;
    // Null is returned because nothing is cached yet; the record reaches the caller through the
    // callback and is found by id afterwards.
    EXPECT_EQ(
        Service().GetClanInfo("c9", [&](const ClanInfo* info) { name = info ? info->Name : ""; }, false), nullptr);
    ASSERT_TRUE(RunUntil([&] { return name.has_value(); }));
    EXPECT_EQ(*name, "Rust");
    EXPECT_EQ(Service().GetCachedClanInfo("c9").Members, 12);
}

TEST_F(Clans, TheClanWarTableIsNamedBySeasonAndBasket) {
    // A basket of -1 means none and gives the name with the season alone; basket 2 of season 7
    // puts both numbers in the name.
    EXPECT_EQ(ClanRequests::ClansLeaderboardId(7, -1), "ClanWar-7");
    EXPECT_EQ(ClanRequests::ClansLeaderboardId(7, 2), "ClanSeasonBasket-7-2");
    EXPECT_EQ(ClanRequests::ToggledOfficer(ClanMemberStatus::Member), ClanMemberStatus::Oficer);
    EXPECT_EQ(ClanRequests::ToggledOfficer(ClanMemberStatus::Oficer), ClanMemberStatus::Member);
    // An Admin is not an Oficer, so toggling makes him one, just as it does a Member; only an
    // Oficer goes back to Member.
    EXPECT_EQ(ClanRequests::ToggledOfficer(ClanMemberStatus::Admin), ClanMemberStatus::Oficer);
}

TEST_F(Clans, AnotherClansMembersGoToTheCallerOnly) {
    Peer.Reply = Ok(R"({"Members": [{"PlayfabId": "m1", "Status": 3}, {"PlayfabId": "m2", "Status": 4}]})");
    std::vector<std::string> members;
    Service().GetMembers("c1", [&](const std::vector<ClanMember>* list) {
        for (const ClanMember& member : *list) {
            members.push_back(member.PlayfabId);
        }
    });
    ASSERT_TRUE(RunUntil([&] { return !members.empty(); }));
    EXPECT_EQ(members, (std::vector<std::string>{"m1", "m2"}));
    EXPECT_EQ(Json::Parse(BodyOf("clans/members"))["ClanId"].AsText(), "c1");
}

TEST_F(Clans, ApplicationsBecomeJoinRequestsOfTheChatOnce) {
    // The two entries with status 1 become join requests, while m1 with status 3 adds nothing to
    // the chat.
    Peer.Reply = Ok(R"({"Members": [{"PlayfabId": "a1", "Status": 1}, {"PlayfabId": "a2", "Status": 1},
                                    {"PlayfabId": "m1", "Status": 3}]})");
    int answers = 0;
    Service().GetApplications([&](const std::vector<ClanMember>*) { ++answers; });
    ASSERT_TRUE(RunUntil([&] { return answers == 1; }));
    // Asks again with the same reply, so requests that are already in the chat must be recognised
    // instead of added twice.
    Service().GetApplications([&](const std::vector<ClanMember>*) { ++answers; });
    ASSERT_TRUE(RunUntil([&] { return answers == 2; }));
    ASSERT_EQ(Service().ChatMessages().size(), 2u) << "the second answer found both requests cached";
    EXPECT_EQ(Service().ChatMessages()[0].Timestamp, Service().ChatMessages()[1].Timestamp);
    EXPECT_TRUE(Service().HasImportantMessages()) << "a join request wants the officers' attention";
    // Hiding goes by timestamp and both requests share one, so hiding the first takes the second
    // along and leaves nothing that wants attention.
    Service().HideMessage(Service().ChatMessages()[0]);
    EXPECT_TRUE(Service().ChatMessages().empty()) << "one timestamp hides both";
    EXPECT_FALSE(Service().HasImportantMessages());
}

TEST_F(Clans, APushedMemberIsRefreshedAndPlayersWithoutAClanHearNothingElse) {
    Peer.Reply = Ok(R"({"Players": [{"PlayfabId": "m5", "Name": "Fern"}]})");
    ClanRequests::RefreshClanEvent event;
    event.Member = "m5";
    event.Message = ClanMessage{.Timestamp = 0};
    Service().OnSignal(event);
    ASSERT_TRUE(RunUntil([&] { return !Peer.Requests.empty(); }));
    // Waits past the first request, so that a further one caused by the same signal would be seen.
    RunFor(0.3f);
    EXPECT_EQ(Paths(), std::vector<std::string>{"player/get"});
    EXPECT_EQ(Server().Players().GetShortPlayerInfo("m5")->Name, "Fern");
}

TEST_F(Clans, LeavingClearsTheCardsClanAtOnce) {
    // The same card is held throughout, so the checks below see the service's changes to the
    // shared record and not to a copy.
    const Ref<PublicPlayerInfo> own = Server().Players().GetShortPlayerInfo("m7");
    own->Clan.Id = "c1";
    Peer.Reply = ServerError();
    std::optional<bool> left;
    Service().Leave([&](bool success) { left = success; }, ClanMember{.PlayfabId = "m7"});
    // Checked before any frame runs: the clan is cleared without waiting for the answer.
    EXPECT_FALSE(own->HasClan());
    ASSERT_TRUE(RunUntil([&] { return left.has_value(); }));
    TakeError("");
    EXPECT_FALSE(*left);
    EXPECT_FALSE(own->HasClan()) << "even when the kick failed";
}

TEST_F(Clans, OpeningTheMainMenuAsksNothingWhileTheClanFeatureIsLocked) {
    Service().OnMainMenuLoaded();
    RunFor(0.3f);
    EXPECT_TRUE(Paths().empty());
}

}
}

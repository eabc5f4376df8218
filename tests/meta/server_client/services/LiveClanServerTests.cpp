/*
 * Runs clan and raid requests of two players against a running server and checks the records that
 * come back. Both tests begin alike: A founds a clan, B joins it by its id, and the later calls
 * use that id. Replies arrive through callbacks while frames run, and most are caught in an
 * optional that a failure fills with a blank record. The wait then ends on either outcome, and the
 * checks after it tell which one it was.
 */
#include "LiveServerTest.h"
#include "meta/server_client/ClanMessages.h"
#include "meta/server_client/RaidMessages.h"

#include <optional>

namespace game {
namespace {

/// Two players' request clients against the game's own server: what the server answers for clans reads back into
/// the game's own records.
class LiveClanServer : public LiveServerTest {
protected:
    LiveClanServer() : LiveServerTest("clan-device-of-a", "clan-device-of-b") {}
};

TEST_F(LiveClanServer, AFoundedClanIsJoinedAndItsChatReadsBack) {
    // This has to come before A or B is used: without a server both are empty references, and Of()
    // would follow one.
    SKIP_WITHOUT_SERVER();
    ClanInfo wanted;
    wanted.Name = "Live Wires";
    wanted.Icon = 100000001;
    wanted.Open = true;
    std::optional<ClanInfo> founded;
    Of(A).CreateClan(wanted,
                     [&](const ClanInfo* reply, bool success) { founded = success && reply ? *reply : ClanInfo{}; });
    // The wait only shows that some reply came. The check on the id that follows separates a
    // founded clan from the blank record of a failure.
    ASSERT_TRUE(RunUntil([&] { return founded.has_value(); }));
    ASSERT_FALSE(founded->Id.empty());
    EXPECT_EQ(founded->Icon, 100000001);
    EXPECT_EQ(founded->Members, 1);

    std::optional<ClanMember> joined;
    Of(B).AcceptClanInvitation(founded->Id, B->PlayfabId(), [&](const ClanMember* reply, bool success) {
        // A failed join is recorded as status None, so it shows up in the status check below
        // instead of as a timeout.
        joined = success && reply ? *reply : ClanMember{.Status = ClanMemberStatus::None};
    });
    ASSERT_TRUE(RunUntil([&] { return joined.has_value(); }));
    EXPECT_EQ(joined->Status, ClanMemberStatus::Member);
    EXPECT_GT(joined->FeeDay, 0);

    std::optional<std::vector<ClanMember>> members;
    Of(A).GetClanMembers(founded->Id, [&](const ClanMemberResponse* reply, bool success) {
        members = success && reply ? reply->Members : std::vector<ClanMember>{};
    });
    ASSERT_TRUE(RunUntil([&] { return members.has_value(); }));
    ASSERT_EQ(members->size(), 2u);
    // The founder is expected first in the list, with the joined member after it.
    EXPECT_EQ((*members)[0].Status, ClanMemberStatus::Admin);

    // The request leaves without a timestamp. The stored copy that comes back must carry one,
    // since the answer below refers to the request by it.
    ClanMessage help{.Type = ClanMessageType::Boost, .Sender = B->PlayfabId(), .Gift = "clan_help.energy"};
    std::optional<ClanMessage> asked;
    Of(B).SendClanChatMessage(
        founded->Id, help, [&](bool success, const ClanMessage& stored) { asked = success ? stored : ClanMessage{}; });
    ASSERT_TRUE(RunUntil([&] { return asked.has_value(); }));
    ASSERT_GT(asked->Timestamp, 0);
    // An answer to a help request has the same type and repeats the request's timestamp, with the
    // helper as sender. The server hands back the request with A's id in its Help list.
    ClanMessage answer{.Timestamp = asked->Timestamp, .Type = ClanMessageType::Boost, .Sender = A->PlayfabId()};
    std::optional<std::vector<ClanMessage>> answered;
    Of(A).SendClanChatMessages(founded->Id, {answer}, [&](bool success, const std::vector<ClanMessage>& stored) {
        answered = success ? stored : std::vector<ClanMessage>{};
    });
    ASSERT_TRUE(RunUntil([&] { return answered.has_value(); }));
    ASSERT_EQ(answered->size(), 1u);
    EXPECT_EQ((*answered)[0].Help, std::vector<std::string>{A->PlayfabId()});

    std::optional<std::vector<ClanMessage>> chat;
    Of(A).GetClanChatMessages(founded->Id, A->PlayfabId(), [&](const ClanChatResponse* reply, bool success) {
        chat = success && reply ? reply->Messages : std::vector<ClanMessage>{};
    });
    ASSERT_TRUE(RunUntil([&] { return chat.has_value(); }));
    // Two messages, not three: B's joining and B's request. A's answer was folded into the request
    // and adds no line of its own.
    ASSERT_EQ(chat->size(), 2u);
    EXPECT_EQ((*chat)[0].Type, ClanMessageType::Join);
    EXPECT_EQ((*chat)[1].Gift, "clan_help.energy");
}

TEST_F(LiveClanServer, RaidDamageOfTwoMembersAddsUpToADeadBoss) {
    SKIP_WITHOUT_SERVER();
    ClanInfo wanted;
    wanted.Name = "Boss Hunters";
    wanted.Open = true;
    std::optional<ClanInfo> founded;
    Of(A).CreateClan(wanted,
                     [&](const ClanInfo* reply, bool success) { founded = success && reply ? *reply : ClanInfo{}; });
    ASSERT_TRUE(RunUntil([&] { return founded.has_value(); }));
    bool joined = false;
    Of(B).AcceptClanInvitation(founded->Id, B->PlayfabId(), [&](const ClanMember*, bool success) { joined = success; });
    ASSERT_TRUE(RunUntil([&] { return joined; }));

    std::optional<RaidResponse> raid;
    auto fetch = [&] {
        // Clearing the old reply makes the wait below depend on the new one; otherwise the second
        // fetch would return at once with the first fetch's raid.
        raid.reset();
        Of(A).GetRaid(founded->Id, [&](const RaidResponse* reply, bool success) {
            raid = success && reply ? *reply : RaidResponse{};
        });
        return RunUntil([&] { return raid.has_value(); });
    };
    ASSERT_TRUE(fetch());
    ASSERT_FALSE(raid->Id.empty());
    // Neither share kills the boss alone, but 0.6 and 0.4 add up to 1.0, so the final sum shows
    // that both reports were kept.
    for (const auto& [player, share] : {std::pair{A, 0.6f}, std::pair{B, 0.4f}}) {
        std::optional<bool> reported;
        // Id takes the clan's id, not the raid's, while Timestamp names the raid that was fetched.
        Of(player).SendRaidResult({.Id = founded->Id, .Timestamp = raid->Timestamp, .Levels = 1, .HP = {share}},
                                  [&](bool success) { reported = success; });
        ASSERT_TRUE(RunUntil([&] { return reported.has_value(); }));
        EXPECT_TRUE(*reported);
    }
    // The next fetch overwrites the raid, so its stamp is copied first. An equal stamp afterwards
    // means that the damage was read from the same raid.
    const std::int32_t stamp = raid->Timestamp;
    ASSERT_TRUE(fetch());
    EXPECT_EQ(raid->Timestamp, stamp);
    float health = 0;
    std::int32_t levels = 0;
    for (const ClanRaidMember& member : raid->Members) {
        // A member who has not hit a boss may have an empty list and counts as 0. One level from
        // each player gives the 2 expected below.
        health += member.Bosses.empty() ? 0.0f : member.Bosses[0];
        levels += member.Levels;
    }
    EXPECT_GE(health, 1.0f) << "the game counts a boss dead from 1";
    EXPECT_EQ(levels, 2);
}

}
}

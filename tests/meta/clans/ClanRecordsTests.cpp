/*
 * Checks the plain clan records without a profile or a server: their defaults, their JSON form,
 * and how a chat message is ranked for one reader. The ranking tests share the reader Me, against
 * whom GetPriority weighs a message's type, sender, stamp and helpers; Sort and CountImportant are
 * then checked on a mixed chat for the same reader.
 */
#include "engine/reflect/Serializer.h"
#include "meta/clans/ClanInfo.h"
#include "meta/clans/ClanMember.h"
#include "meta/clans/ClanMessage.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using Priority = ClanMessage::Priority;

// These numbers set the limits used below: a pass message counts only with a stamp above 500, and
// a boost is full at three helpers.
const ClanMessage::Reader Me{.PlayerId = "me", .PassId = 500, .HelpAmount = 3};

ClanMessage Boost(int timestamp, std::string sender, std::vector<std::string> help) {
    return {
        .Timestamp = timestamp, .Type = ClanMessageType::Boost, .Sender = std::move(sender), .Help = std::move(help)};
}

TEST(ClanRecordsTest, NewRecordsStandForNoClanAndAPlainMember) {
    const ClanInfo clan;
    EXPECT_TRUE(clan.Id.empty());
    EXPECT_EQ(clan.Icon, -1);
    EXPECT_EQ(clan.Level, 1);
    ClanMember member;
    EXPECT_EQ(member.Status, ClanMemberStatus::Member);
    EXPECT_FALSE(member.Admin());
    member.Status = ClanMemberStatus::Admin;
    EXPECT_TRUE(member.Admin());
}

TEST(ClanRecordsTest, WireFormKeepsFieldNamesAndEnumNumbers) {
    ClanMessage message = Boost(7, "a", {"b", "c"});
    const engine::Json json = Serializer::Write(message);
    // The type travels as its number, so renumbering ClanMessageType would change the meaning of
    // messages already written.
    EXPECT_EQ(json["Type"].AsInteger(), 4);
    EXPECT_EQ(json["Help"].Size(), 2u);
    ClanMessage read;
    Serializer::Read(read, json);
    EXPECT_EQ(read.GiftAmount(), 2);
    EXPECT_EQ(read.Sender, "a");
}

TEST(ClanRecordsTest, CopyKeepsItsOwnRemoval) {
    ClanMessage removed{.Timestamp = 1, .Removed = true};
    removed.Copy(Boost(9, "x", {"y"}));
    // Timestamp and help come from the other message, but Removed stays as it was, so a fresh copy
    // of a message does not bring it back once removed.
    EXPECT_TRUE(removed.Removed);
    EXPECT_EQ(removed.Timestamp, 9);
    EXPECT_EQ(removed.Help, std::vector<std::string>{"y"});
}

TEST(ClanRecordsTest, PriorityFollowsWhatThePlayerCanStillDo) {
    // The rows sit on both sides of each limit. A pass at 501 is open and one at 500 is not.
    // Another's boost asks for help with two helpers, but not once the reader has helped or a
    // third has. The reader's own boost matters only when all three are in.
    const struct {
        ClanMessage Message;
        Priority Expected;
    } cases[] = {
        {{.Type = ClanMessageType::JoinRequest}, Priority::Join},
        {{.Timestamp = 501, .Type = ClanMessageType::Pass, .Sender = "other"}, Priority::Pass},
        {{.Timestamp = 500, .Type = ClanMessageType::Pass, .Sender = "other"}, Priority::Common},
        {{.Timestamp = 900, .Type = ClanMessageType::Pass, .Sender = "me"}, Priority::Common},
        {Boost(1, "other", {"a", "b"}), Priority::Help},
        {Boost(1, "other", {"me"}), Priority::Common},
        {Boost(1, "me", {"a", "b", "c"}), Priority::HelpMe},
        {Boost(1, "me", {"a"}), Priority::Common},
        {Boost(1, "other", {"a", "b", "c"}), Priority::Common},
        {{.Type = ClanMessageType::Message}, Priority::Common},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(ClanMessage::GetPriority(test.Message, Me), test.Expected) << test.Message.Timestamp;
    }
}

TEST(ClanRecordsTest, ChatListsByPriorityThenTime) {
    std::vector<ClanMessage> chat = {
        {.Timestamp = 10, .Type = ClanMessageType::JoinRequest},
        Boost(20, "other", {"a", "b"}),
        Boost(30, "me", {"a", "b", "c"}),
        Boost(40, "other", {"me"}),
        {.Timestamp = 5, .Type = ClanMessageType::Message},
    };
    ClanMessage::Sort(chat, Me);
    std::vector<int> order;
    for (const ClanMessage& message : chat) {
        order.push_back(message.Timestamp);
    }
    // The most important messages come last: the two common ones by time (5, 40), then the full
    // own boost, the boost to help and the join request.
    EXPECT_EQ(order, (std::vector<int>{5, 40, 30, 20, 10}));
    EXPECT_EQ(ClanMessage::CountImportant(chat, Me), 3);
}

}
}

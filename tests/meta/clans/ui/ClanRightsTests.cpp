/*
 * Checks the clan's rules for rank, chat, pass gifts and help requests through static functions,
 * which take plain values and need no open screen. The cases build their members and messages by
 * hand, so each result follows from the arguments alone. The timing test at the end is different:
 * it sets both the player's clock and the process's time zone, and has to put the zone back for
 * the tests that follow.
 */
#include "meta/clans/ui/ClanChatBoostRequestPanelUI.h"
#include "meta/clans/ui/ClanChatPanelContextMenuUI.h"
#include "meta/clans/ui/ClanChatPassGiftPanelUI.h"
#include "meta/clans/ui/ClanChatSystemMessagePanelUI.h"
#include "meta/clans/ui/ClanChatUI.h"
#include "meta/clans/ui/ClanMemberPanelContextMenuUI.h"
#include "meta/clans/ui/ClanMemberPanelUI.h"
#include "meta/clans/ui/ClanUI.h"
#include "meta/profile/TimeComponent.h"

#include "support/EngineTest.h"
#include "support/PlayerClock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>

#include <string>
#include <vector>

namespace game {
namespace {

using Rights = ClanMemberPanelContextMenuUI::Rights;

// A help request by the sender, with the ids of those who have answered it; the claim rule reads
// the sender's own id in that list as a claim already made.
ClanMessage Boost(const std::string& sender, std::vector<std::string> helped) {
    ClanMessage message;
    message.Type = ClanMessageType::Boost;
    message.Sender = sender;
    message.Help = std::move(helped);
    return message;
}

ClanMessage Pass(const std::string& sender, int timestamp) {
    ClanMessage message;
    message.Type = ClanMessageType::Pass;
    message.Sender = sender;
    message.Timestamp = timestamp;
    return message;
}

}

TEST(ClanMemberRights, TheMenuOffersWhatTheRanksAllow) {
    struct Case {
        bool Leader;
        bool Officer;
        ClanMemberStatus Row;
        bool Kick, Leadership, OfficerButton, Encourage;
    };
    // The first three values are the viewer's leader and officer flags and the status of the row;
    // the other four are the rights expected. A leader is passed with both flags set. An officer
    // may kick a member but not another officer, and gets nothing over the admin. Over a join
    // request the leader keeps the first two rights and loses the last two.
    const std::vector<Case> cases = {
        {true, true, ClanMemberStatus::Member, true, true, true, true},
        {true, true, ClanMemberStatus::Oficer, true, true, true, true},
        {true, true, ClanMemberStatus::RequestJoin, true, true, false, false},
        {false, true, ClanMemberStatus::Member, true, false, false, true},
        {false, true, ClanMemberStatus::Oficer, false, false, false, true},
        {false, true, ClanMemberStatus::Admin, false, false, false, false},
        {false, false, ClanMemberStatus::Member, false, false, false, false},
    };
    for (const Case& c : cases) {
        const Rights rights = ClanMemberPanelContextMenuUI::RightsOver(c.Leader, c.Officer, c.Row);
        const int row = static_cast<int>(c.Row);
        // The flags print as 0 or 1 and are followed by the status number, which tells a failing
        // case from the others.
        EXPECT_EQ(rights.Kick, c.Kick) << c.Leader << c.Officer << row;
        EXPECT_EQ(rights.Leadership, c.Leadership) << c.Leader << c.Officer << row;
        EXPECT_EQ(rights.Officer, c.OfficerButton) << c.Leader << c.Officer << row;
        EXPECT_EQ(rights.Encourage, c.Encourage) << c.Leader << c.Officer << row;
    }
}

TEST(ClanMemberRights, ARowOpensTheMenuOnlyForTheLeaderAndForOfficersOverMembers) {
    using Status = ClanMemberStatus;
    // The leader over anyone else of the own clan.
    EXPECT_TRUE(ClanMemberPanelUI::OpensMenu(true, true, true, false, Status::Oficer));
    // An officer over another officer, the own row, another clan or a plain member gets the card instead.
    EXPECT_FALSE(ClanMemberPanelUI::OpensMenu(false, true, true, false, Status::Oficer));
    // The arguments are the viewer's leader and officer flags, whether the clan is the viewer's
    // own, whether the row is the viewer's own, and the status of the row.
    EXPECT_TRUE(ClanMemberPanelUI::OpensMenu(false, true, true, false, Status::Member));
    EXPECT_FALSE(ClanMemberPanelUI::OpensMenu(true, true, true, true, Status::Admin));
    EXPECT_FALSE(ClanMemberPanelUI::OpensMenu(true, true, false, false, Status::Member));
    EXPECT_FALSE(ClanMemberPanelUI::OpensMenu(false, false, true, false, Status::Member));
}

TEST(ClanMemberRights, MembersRankByCoinsAndEqualCoinsKeepTheServersOrder) {
    // "a" and "c" tie at 5 coins, and "a" comes first from the server. The sort must be stable to
    // give b, a, c, d; one that may swap equals could put "c" ahead of "a".
    std::vector<ClanMember> members(4);
    const std::vector<std::pair<std::string, int>> coins = {{"a", 5}, {"b", 9}, {"c", 5}, {"d", 0}};
    for (size_t index = 0; index < coins.size(); ++index) {
        members[index].PlayfabId = coins[index].first;
        members[index].Coins = coins[index].second;
    }
    ClanUI::SortByCoins(members);
    std::vector<std::string> order;
    for (const ClanMember& member : members) {
        order.push_back(member.PlayfabId);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"b", "a", "c", "d"}));
}

// Either flag is enough by itself; with neither the message cannot be removed.
TEST(ClanChatRules, OnlyTheLeaderOfficersAndTheSenderRemoveAMessage) {
    EXPECT_TRUE(ClanChatPanelContextMenuUI::CanRemove(true, false));
    EXPECT_TRUE(ClanChatPanelContextMenuUI::CanRemove(false, true));
    EXPECT_FALSE(ClanChatPanelContextMenuUI::CanRemove(false, false)) << "an ordinary member only hides";
}

TEST(ClanChatRules, AHelpRequestIsClaimedByItsSenderWhenFullAndHelpedByOthersUntilThen) {
    // Three helpers meet the 3 needed, and "ann" is not among them, so she may claim while "dee"
    // can no longer help.
    const ClanMessage full = Boost("ann", {"bo", "cy", "me"});
    EXPECT_TRUE(ClanChatBoostRequestPanelUI::CanClaim(full, "ann", 3));
    EXPECT_FALSE(ClanChatBoostRequestPanelUI::CanClaim(full, "dee", 3));
    const ClanMessage open = Boost("ann", {});
    EXPECT_FALSE(ClanChatBoostRequestPanelUI::CanClaim(open, "ann", 3));
    EXPECT_TRUE(ClanChatBoostRequestPanelUI::CanClaim(open, "me", 3)) << "a missing list counts as no help";
    EXPECT_FALSE(ClanChatBoostRequestPanelUI::CanClaim(Boost("ann", {"me"}), "me", 3)) << "helped once already";
    // The list has three entries here as well, but one is the sender's own id, so its length alone
    // does not decide the claim.
    EXPECT_FALSE(ClanChatBoostRequestPanelUI::CanClaim(Boost("ann", {"bo", "cy", "ann"}), "ann", 3))
        << "claimed already";
}

TEST(ClanChatRules, ClaimingAPassGiftTakesTheOthersUpToItAfterTheLastClaimed) {
    const std::vector<ClanMessage> chat = {Pass("ann", 100), Pass("me", 150), Pass("bo", 200), Pass("cy", 300)};
    // A gift counts when its stamp is later than the third argument, not later than the fourth,
    // and its sender is not the player. Between 50 and 200 lie 100, 150 and 200; 150 is the
    // player's own, which leaves 2.
    EXPECT_EQ(ClanChatPassGiftPanelUI::CountClaimable(chat, "me", 50, 200), 2) << "the first and the middle";
    EXPECT_EQ(ClanChatPassGiftPanelUI::CountClaimable(chat, "me", 200, 300), 1) << "after the middle, the last";
    EXPECT_EQ(ClanChatPassGiftPanelUI::CountClaimable(chat, "me", 300, 300), 0);
}

// The key passed in is what a leave normally gets; the exact text "cheater" replaces it. An empty
// result tells the caller to show the message's own text.
TEST(ClanChatRules, ALeaveReadsAsACheaterKickOnlyForTheServersCheaterText) {
    ClanMessage leave;
    leave.Type = ClanMessageType::Leave;
    leave.Message = "cheater";
    EXPECT_EQ(ClanChatSystemMessagePanelUI::KeyFor(leave, "clan_ui.left_message"), "clan_ui.kicked_cheater_header");
    leave.Message = "bye";
    EXPECT_EQ(ClanChatSystemMessagePanelUI::KeyFor(leave, "clan_ui.left_message"), "clan_ui.left_message");
    ClanMessage system;
    system.Type = ClanMessageType::System;
    EXPECT_EQ(ClanChatSystemMessagePanelUI::KeyFor(system, "clan_ui.system_message"), "") << "shown unchanged";
}

/// The device's time zone for one test, as a POSIX zone (its offset is written west of UTC).
class DeviceZone {
public:
    explicit DeviceZone(const char* zone) {
        const char* before = std::getenv("TZ");
        // The text is copied because the pointer from getenv may no longer be valid once setenv
        // has changed the variable.
        _before = before ? std::optional<std::string>(before) : std::nullopt;
        setenv("TZ", zone, 1);
        // The C library keeps the zone it has read, so it must be told to read TZ again after each
        // change.
        tzset();
    }
    ~DeviceZone() {
        if (_before) {
            setenv("TZ", _before->c_str(), 1);
        } else {
            // An unset TZ means the system's own zone while an empty one does not, so a variable
            // that was missing has to be removed again.
            unsetenv("TZ");
        }
        tzset();
    }
    // A copy would restore the zone a second time, at the end of its own life.
    DeviceZone(const DeviceZone&) = delete;
    DeviceZone& operator=(const DeviceZone&) = delete;

private:
    // Empty when TZ was not set before.
    std::optional<std::string> _before;
};

class ClanHelpTimingTest : public EngineTest, protected PlayerClock {};

TEST_F(ClanHelpTimingTest, AHelpRequestWaitsTheSameDayAfterTheServersStampInEveryTimeZone) {
    struct Zone {
        const char* Name;
        std::int32_t AheadOfUtc;
    };
    // POSIX signs are reversed: "<+10>-10" is a zone ten hours ahead of UTC, so 36000 seconds are
    // expected, and "<-08>8" is eight hours behind, -28800.
    for (const auto& [zone, ahead] : {Zone{"UTC0", 0}, Zone{"<+10>-10", 10 * 3600}, Zone{"<-08>8", -8 * 3600}}) {
        // Lives for one pass of the loop, so the old zone is back before the next one is set.
        DeviceZone device(zone);
        SetNow(Start);
        // Proves that the zone took effect; without it the checks below could pass three times
        // over in one and the same zone.
        ASSERT_EQ(TimeComponent::Timestamp() - TimeComponent::TimestampWithUtcOffset(), ahead) << zone;
        // One second short of a day, so the request is refused now and allowed a second later, at
        // 86400. An offset of hours slipping into the sum would break the count of 86399.
        const std::int32_t stampedByServer = Start - 86399;
        EXPECT_EQ(ClanChatUI::SecondsSinceBoostRequest(stampedByServer), 86399) << zone;
        EXPECT_FALSE(ClanChatUI::CanRequestBoost(stampedByServer)) << zone;
        SetNow(Start + 1);
        EXPECT_TRUE(ClanChatUI::CanRequestBoost(stampedByServer)) << zone;
        EXPECT_TRUE(ClanChatUI::CanRequestBoost(0)) << zone << ": the first request ever";
    }
}

}

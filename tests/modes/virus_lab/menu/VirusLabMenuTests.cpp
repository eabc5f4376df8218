/*
 * Checks what the menu shows and pays for the lab event: the compensation mail, the badges, the
 * button's timer and the coins reported to the main screen. The mail stores level numbers, not
 * amounts, so its value depends on the pass rows at the time it is read. The badges and the button
 * follow the current profile's lab, which the tests change through Lab(), and a locked pass keeps
 * its rewards out of the badges.
 */
#include "meta/rewards/kinds/GemsReward.h"
#include "modes/virus_lab/VirusLabEventTest.h"
#include "modes/virus_lab/battlepass/VirusLabPartBattlePass.h"
#include "modes/virus_lab/menu/VirusLabButtonDelegate.h"
#include "modes/virus_lab/menu/VirusLabCompensationProvider.h"
#include "modes/virus_lab/menu/VirusLabMainScreenResourcesReceiverDelegate.h"
#include "modes/virus_lab/menu/VirusLabNotification.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/Localization.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {
namespace {

class VirusLabMenuTest : public VirusLabEventTest {
protected:
    VirusLabMenuTest() {
        SetRows({10, 20, 30, 40, 50, 60, 70, 80});
        Pass->ExtraReward = New<GemsReward>(5);
        Event->NotificationCoinsCount = 10;
        // Taking the daily gift up front leaves coins and pass rewards as the things the badge
        // tests vary.
        Lab().CollectShopPackDailyGift();
    }
};

TEST_F(VirusLabMenuTest, TheMailPayloadCarriesGemsAndThePassLevelsLeft) {
    VirusLabPartBattlePass::Drain drain;
    drain.Free = {4, 5};
    drain.Extra = 1;
    const std::string payload = VirusLabCompensationProvider::Data::ToJsonFrom(80, drain);
    // The text is compared exactly, so key order matters, and a track with nothing left is still
    // written as an empty list.
    EXPECT_EQ(payload, R"({"Gems":80,"BpFree":[4,5],"BpPrem":[],"BpPrem2":[],"BpExtra":1})");
    const VirusLabCompensationProvider::Data data = VirusLabCompensationProvider::Data::FromJson(payload);
    EXPECT_EQ(data.Gems, 80);
    EXPECT_EQ(data.BpFree, (std::vector<int>{4, 5}));
    EXPECT_EQ(VirusLabCompensationProvider().Source(), "VirusLab");
}

TEST_F(VirusLabMenuTest, TheMailPaysFromThePassAsItIsConfiguredNow) {
    VirusLabCompensationProvider provider;
    // Rewards come in the order free, premium, extra, and each extra is an entry of its own: 1 + 1
    // + 2 = 4. The missing "BpPrem2" reads as an empty list.
    const RewardList rewards = provider.GetRewards(R"({"Gems":0,"BpFree":[2,9],"BpPrem":[2],"BpExtra":2})", true);
    ASSERT_EQ(rewards.size(), 4u) << "level 9 is past the 8 rows; no gems for 0";
    EXPECT_EQ(rewards[0]->Amount(), 20) << "level 2 free";
    EXPECT_EQ(rewards[1]->Amount(), 40) << "level 2 premium";
    EXPECT_EQ(rewards[2]->Amount(), 5);
    EXPECT_EQ(rewards[3]->Amount(), 5);
    const RewardList gemsOnly = provider.GetRewards(R"({"Gems":12})", true);
    ASSERT_EQ(gemsOnly.size(), 1u);
    EXPECT_EQ(gemsOnly[0]->Id(), GemsReward().Id());
    EXPECT_TRUE(provider.GetRewards("not json", true).empty());
    EXPECT_TRUE(TakeError("A lab compensation that does not read"));
}

TEST_F(VirusLabMenuTest, TheBadgeNeedsSomethingToSpendNotCoinsAlone) {
    VirusLabNotification badge;
    Lab().AddCoins(15);
    EXPECT_FALSE(badge.IsMet()) << "coins, but nothing to upgrade";
    // The unlock has to come first: genes in a locked pass light no badge. Ten genes then reach
    // level 1, whose free reward is waiting.
    Lab().BattlePass().RefreshUnlocked();
    Lab().BattlePass().AddGenes(10);
    EXPECT_TRUE(badge.IsMet()) << "the pass has a reward";
    EXPECT_TRUE(VirusLabBattlePassNotification().IsMet());
}

TEST_F(VirusLabMenuTest, ThePassBadgeStaysOffWhileThePassIsLocked) {
    Lab().BattlePass().AddGenes(30);
    EXPECT_FALSE(VirusLabBattlePassNotification().IsMet());
    EXPECT_FALSE(VirusLabNotification().IsMet());
}

TEST_F(VirusLabMenuTest, TheButtonCountsDownTheRunAndTheMainScreenItsUnseenCoins) {
    Localization::LoadAtOnce();
    VirusLabButtonDelegate button;
    EXPECT_TRUE(button.IsButtonVisible());
    EXPECT_EQ(button.GetTimerText(), ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(604740));
    VirusLabMainScreenResourcesReceiverDelegate receiver;
    EXPECT_EQ(receiver.Priority(), 10);
    Lab().NotSeenCoins = 12;
    EXPECT_EQ(receiver.AddAmount(), 12);
    receiver.MarkSeen();
    EXPECT_EQ(receiver.AddAmount(), 0);
    SetTime(Now - 60 + 604800);
    // Fresh coins are set again so that the 0 at the end comes from the finished run and not from
    // the earlier MarkSeen(). The run already counts as over at start plus duration exactly.
    Lab().NotSeenCoins = 12;
    EXPECT_EQ(button.GetTimerText(), Localized("common.finished"));
    button.RefreshEvent();
    EXPECT_FALSE(button.IsButtonVisible());
    EXPECT_EQ(receiver.AddAmount(), 0) << "the run is over";
}

}
}

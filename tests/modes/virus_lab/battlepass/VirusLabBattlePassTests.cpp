/*
 * Drives the lab event's pass through its life: genes raise the level, levels and extra steps
 * yield rewards, and the end of the run empties what is left. PassLogic() applies the rules while
 * Data() exposes the state they work on, which several tests write directly to start from a chosen
 * situation. Levels count from 1 in these calls, whereas the adapter's reward index counts from 0.
 */
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/kinds/GemsReward.h"
#include "modes/virus_lab/VirusLabEventTest.h"
#include "modes/virus_lab/battlepass/VirusLabBattlePass.h"
#include "modes/virus_lab/battlepass/VirusLabBattlePassInAppConfig.h"
#include "modes/virus_lab/battlepass/VirusLabPartBattlePass.h"
#include "modes/virus_lab/scripting/conditions/VirusLabAnyCondition.h"

namespace game {
namespace {

using Track = BattlePassRewardType;

class VirusLabBattlePassTest : public VirusLabEventTest {
protected:
    // Past the last row at 60 genes each further 100 is an extra step, so extra rewards fall due
    // at 160, 260 and so on.
    VirusLabBattlePassTest() {
        SetRows({10, 30, 60});
        Pass->ExtraReward = New<GemsReward>(7);
        Pass->ExtraRewardGenes = 100;
    }

    VirusLabPartBattlePass& PassLogic() const { return Lab().BattlePass(); }
    VirusLabComponent::BattlePassModel& Data() const { return Lab().BattlePassData(); }
};

TEST(VirusLabBattlePassConfigTest, IntervalsAreWholeSecondsOfAtLeastOne) {
    VirusLabBattlePassConfig config;
    // 0.0001 hours is 0.36 seconds, which would be 0 as a whole number; the floor of 1 keeps the
    // interval from vanishing.
    const std::pair<float, int> cases[] = {{4.0f, 14400}, {0.0001f, 1}, {24.0f, 86400}};
    for (const auto& [hours, seconds] : cases) {
        config.MarkIntervalHours = hours;
        config.FarmWindowHours = hours;
        EXPECT_EQ(config.MarkIntervalSeconds(), seconds) << hours;
        EXPECT_EQ(config.FarmWindowSeconds(), seconds) << hours;
    }
}

TEST_F(VirusLabBattlePassTest, GenesRaiseTheLevelThroughTheRowsAndTheExtraSteps) {
    const std::pair<int, int> levelByGenes[] = {{9, 0}, {10, 1}, {60, 3}, {159, 3}, {160, 4}};
    for (const auto& [genes, level] : levelByGenes) {
        // Level is stored beside Genes, so both go back to 0 before each case.
        Data().Genes = 0;
        Data().Level = 0;
        PassLogic().AddGenes(genes);
        EXPECT_EQ(PassLogic().Level(), level) << genes;
    }
    EXPECT_TRUE(PassLogic().ExtraAvailable()) << "160 genes reach the first extra reward";
    EXPECT_EQ(PassLogic().CollectExtra()->Rewards.size(), 1u);
    EXPECT_FALSE(PassLogic().ExtraAvailable()) << "the next one needs 260";
    PassLogic().AddGenes(100);
    EXPECT_TRUE(PassLogic().ExtraAvailable());
    PassLogic().AddGenes(0);
    EXPECT_EQ(PassLogic().Genes(), 260) << "amounts below 1 are ignored";
}

TEST_F(VirusLabBattlePassTest, LevelsAreCollectedOncePerOwnedTrack) {
    PassLogic().AddGenes(30);
    EXPECT_FALSE(PassLogic().CanCollect(3, Track::Free)) << "above the level";
    EXPECT_FALSE(PassLogic().CanCollect(1, Track::Premium)) << "not bought";
    EXPECT_TRUE(PassLogic().IsPassOwned(Track::Free));
    const Ref<ReceivedRewards> received = PassLogic().Collect(1, Track::Free);
    ASSERT_TRUE(received);
    EXPECT_EQ(PassLogic().Collect(1, Track::Free), nullptr) << "once only";
    // The adapter is given no pass, yet it sees what PassLogic() collected. Its index is the first
    // row with an owned reward still waiting, or -1 for none; a track bought late also opens the
    // levels already reached, so the index can fall back.
    VirusLabBattlePass adapter;
    EXPECT_EQ(adapter.GetRewardIndex(), 1) << "level 2's free reward waits";
    PassLogic().Collect(2, Track::Free);
    EXPECT_EQ(adapter.GetRewardIndex(), -1);
    adapter.SetOwned(Track::Premium);
    EXPECT_EQ(adapter.GetRewardIndex(), 0) << "level 1's premium reward";
}

TEST_F(VirusLabBattlePassTest, CollectAllTakesEveryLevelThenTheExtraRewards) {
    PassLogic().SetPass(Track::Premium);
    // 260 genes pass three rows and (260 - 60) / 100 = 2 extra steps, hence level 5. The second
    // premium track is not owned and adds nothing.
    PassLogic().AddGenes(260);
    EXPECT_EQ(PassLogic().Level(), 5);
    const Ref<ReceivedRewards> received = PassLogic().CollectAll();
    ASSERT_TRUE(received);
    EXPECT_EQ(received->Rewards.size(), 8u) << "free and premium of three levels, then two extra rewards";
    EXPECT_EQ(Data().ExtraCollectedCount, 2);
    EXPECT_FALSE(PassLogic().HasToCollect());
    EXPECT_EQ(PassLogic().CollectAll(), nullptr);
}

TEST_F(VirusLabBattlePassTest, TheEndOfTheRunDrainsWhatWasOwedWithoutGrantingIt) {
    SetRows({10, 30, 60, 90, 120});
    PassLogic().AddGenes(30);
    // Thirty genes reach level 2 and just the free track is owned, so two level numbers come out.
    // A drained level can no longer be collected, which keeps it from being paid twice.
    const VirusLabPartBattlePass::Drain drain = PassLogic().DrainUncollected();
    EXPECT_EQ(drain.Free, (std::vector<int>{1, 2}));
    EXPECT_TRUE(drain.Prem.empty());
    EXPECT_TRUE(drain.Prem2.empty());
    EXPECT_EQ(drain.Extra, 0);
    EXPECT_FALSE(PassLogic().CanCollect(1, Track::Free));
}

TEST_F(VirusLabBattlePassTest, MarkedEnemiesAreToppedUpOncePerIntervalAndFewerAfterAGoodDay) {
    Pass->MarkIntervalHours = 1;
    Pass->MarkedEnemiesCount = 10;
    Pass->ReducedMarkedEnemiesCount = 4;
    EXPECT_FALSE(PassLogic().RefreshMarkedEnemies()) << "locked";
    PassLogic().RefreshUnlocked();
    Data().MarkedEnemies = 3;
    // The count is raised to the target, not increased by it: 3 becomes 10 rather than 13.
    EXPECT_TRUE(PassLogic().RefreshMarkedEnemies());
    EXPECT_EQ(PassLogic().MarkedEnemies(), 10);
    EXPECT_EQ(Data().NextMarkTime, Now + 3600);
    EXPECT_FALSE(PassLogic().RefreshMarkedEnemies()) << "before the interval";
    for (int kill = 0; kill < 8; ++kill) {
        PassLogic().ConsumeMarkedEnemy();
    }
    // Due times keep to the hourly grid of the first top-up, so the five odd seconds do not shift
    // the next one.
    SetTime(Now + 3 * 3600 + 5);
    EXPECT_TRUE(PassLogic().RefreshMarkedEnemies());
    EXPECT_EQ(PassLogic().MarkedEnemies(), 10) << "8 genes in the window are fewer than 10";
    EXPECT_EQ(Data().NextMarkTime, Now + 4 * 3600) << "missed intervals are skipped";
    PassLogic().ConsumeMarkedEnemy();
    PassLogic().ConsumeMarkedEnemy();
    // The two kills leave 8, above the reduced target of 4, so the count is emptied to let the
    // top-up show. A refresh already works at the due second itself.
    Data().MarkedEnemies = 0;
    SetTime(Now + 4 * 3600);
    EXPECT_TRUE(PassLogic().RefreshMarkedEnemies());
    EXPECT_EQ(PassLogic().MarkedEnemies(), 4) << "10 genes within the day";
}

TEST_F(VirusLabBattlePassTest, TheUnlockConditionOpensThePassForGood) {
    Pass->UnlockCondition = New<VirusLabAnyCondition>();
    PassLogic().RefreshUnlocked();
    EXPECT_FALSE(PassLogic().IsUnlocked()) << "an empty any condition is never met";
    // Having no condition counts as met. The unlock is then kept, so the unmeetable condition set
    // next cannot close the pass again.
    Pass->UnlockCondition = nullptr;
    PassLogic().RefreshUnlocked();
    EXPECT_TRUE(PassLogic().IsUnlocked());
    Pass->UnlockCondition = New<VirusLabAnyCondition>();
    PassLogic().RefreshUnlocked();
    EXPECT_TRUE(PassLogic().IsUnlocked());
}

TEST_F(VirusLabBattlePassTest, TheSaleOpensNearTheEndUnlessATrackWasBoughtBefore) {
    Pass->SaleDurationSeconds = 86400;
    EXPECT_FALSE(PassLogic().HasSale());
    SetTime(Now - 60 + 604800 - 2);
    EXPECT_TRUE(PassLogic().HasSale());
    EXPECT_TRUE(PassLogic().HasUnseenSale());
    PassLogic().MarkSaleViewed();
    EXPECT_FALSE(PassLogic().HasUnseenSale());
    PassLogic().SetPass(Track::Premium);
    EXPECT_EQ(Data().Sale, BattlePassComponent::SaleStatus::Active) << "buying during the sale keeps it";
    // Set by hand, because the clock already stands in the sale period; the stored status decides
    // how a purchase affects the sale.
    Data().Sale = BattlePassComponent::SaleStatus::None;
    PassLogic().SetPass(Track::Premium2);
    EXPECT_EQ(Data().Sale, BattlePassComponent::SaleStatus::Disabled) << "buying before the sale bars it";
}

TEST_F(VirusLabBattlePassTest, TheProductNamesItsTrackAndGrantsAnUnhandledPurchase) {
    VirusLabBattlePassInAppConfig product;
    EXPECT_EQ(product.GetAnalyticsId("1"), "VirusLabBattlePass");
    EXPECT_EQ(product.GetAnalyticsIdDetails("1"), "Premium");
    EXPECT_EQ(product.GetAnalyticsIdDetails("7"), "7");
    Purchaser::Purchase purchase;
    // The payload is the track number, and "2" gives the second premium track without the first.
    purchase.Payload = "2";
    product.CompleteUnhandledPurchase(purchase);
    EXPECT_TRUE(PassLogic().IsPassOwned(Track::Premium2));
    EXPECT_FALSE(PassLogic().IsPassOwned(Track::Premium));
}

}
}

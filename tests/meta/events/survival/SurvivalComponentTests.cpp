/*
 * Drives the survival event through a real profile: its coins, trader offers, worn gear, stage
 * rewards, leaderboard score and the mail sent when a launch ends. The fixture fills the configs
 * first, then builds the profile and runs its start calls, so each test of the component begins
 * with the start coins and gear given and the preset offer on the table. Tests act through the
 * component and reach into its saved model when they need a state that play would take long to
 * produce. A last test covers the enemy power curve without a profile.
 */
#include "battle/runtime/arena/ArenaWaveConfig.h"
#include "core/services/TimeController.h"
#include "meta/events/TimedEventTest.h"
#include "meta/events/survival/SurvivalCompensationProvider.h"
#include "meta/events/survival/SurvivalComponent.h"
#include "meta/events/survival/SurvivalEquipConfig.h"
#include "meta/events/survival/SurvivalLeaderboardSeasonTimeGetter.h"
#include "meta/events/survival/WaveDynamicPower.h"
#include "meta/heroes/EquipmentItemConfig.h"
#include "meta/leagues/LeagueConfig.h"
#include "meta/mail/MailboxComponent.h"
#include "meta/mail/MailboxConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/RewardsList.h"
#include "meta/rewards/kinds/EventCoinsRewards.h"
#include "meta/rewards/kinds/GemsReward.h"
#include "meta/rewards/kinds/GoldReward.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/server_client/LeaderboardMessages.h"
#include "meta/shop/PriceConsumeType.h"

#include <algorithm>
#include <set>

namespace game {
namespace {

/// A trader entry of an equipment class, with its id, rarity, price and weight.
Ref<SurvivalEquipConfig> Entry(int id, EquipmentClass equipmentClass, Rarity rarity, int price, float weight = 1.0f) {
    // A new item is made for each entry, so changing one entry in a test cannot affect another.
    Ref<EquipmentItemConfig> item = New<EquipmentItemConfig>();
    item->Class = equipmentClass;
    Ref<SurvivalEquipConfig> entry = New<SurvivalEquipConfig>();
    entry->Id = id;
    entry->Item = item;
    entry->Rarity = rarity;
    entry->Price = price;
    entry->Weight = weight;
    return entry;
}

/// A current profile with the survival event: launches of 100,000 s every 200,000 s numbered from 1, the running one
/// begun 100 s ago; 100 start coins, three attempts of an hour each, five stage rewards (gold 10, 20, 30, 40 and the
/// main reward's place), a main reward pack of two, two offers a roll re-rolled every 4 hours, a start crowbar and
/// one preset offer.
class SurvivalTest : public TimedEventTest {
protected:
    SurvivalTest() {
        LaunchNow(*Event);
        Event->StartCoins = 100;
        Event->GemsPerCoinCompensation = 2;
        Event->MaxAttempts = 3;
        Event->AttemptReplenishTime = 3600;
        Event->RollCount = 2;
        Event->RerollPrice = 10;
        Event->RerollTime = 4 * 3600;
        // The fifth reward, 50 gold, only holds the last place of the strip: when the rewards are
        // listed, the chosen entry of the main reward pack appears there instead.
        for (int gold : {10, 20, 30, 40, 50}) {
            Event->Stage.Rewards.push_back(New<GoldReward>(gold));
        }
        Ref<RewardsList> pack = New<RewardsList>();
        pack->Rewards = {New<GemsReward>(500), New<GemsReward>(700)};
        Event->MainRewardPacks = {pack};
        // The pool that random offers draw from. The start gear and the preset offer use the same
        // entries, so worn or already offered gear can be recognised in the pool.
        Event->AllEquip = {Crowbar, Revolver, Helmet, Machete, Boots};
        Event->StartEquip.Equip = {Crowbar};
        Event->PresetRolls = {SurvivalConfig::PresetRoll{{Revolver, Helmet}}};
        LeagueConfig::LeaderboardConfig board;
        board.Type = LeaderboardType::Survival;
        board.Season = New<SurvivalLeaderboardSeasonTimeGetter>();
        // The leaderboard test reads the score of this board, so the league needs one of the
        // survival type.
        Leagues->Leaderboards = {board};
        Leagues->MapToStatisticsTypes = {LeaderboardType::Survival};
        // The configs must be filled by now, because the two start calls below already rely on
        // them: the launch's coins, gear and preset offer are in place when a test body begins.
        MakeProfile({Event, Leagues, Mail, Wallet});
        Profile->GameStart();
        Profile->BeforeMainMenuLoaded();
    }

    SurvivalComponent& Survival() const { return Profile->Survival(); }
    // Gives the live saved model, not a copy, so a write here changes the component's state at
    // once and passes by its own rules. The cast is unchecked and relies on the component saving
    // this very type.
    SurvivalComponent::Model& Saved() const { return static_cast<SurvivalComponent::Model&>(*Survival().SavedData()); }

    // Offers are saved by id, so the ids must differ. The class picks the slot: melee weapons go
    // to 0, helmets to 1 and ranged weapons to 5.
    Ref<SurvivalEquipConfig> Crowbar = Entry(1, EquipmentClass::MeleeWeapon, Rarity::Common, 20);
    Ref<SurvivalEquipConfig> Revolver = Entry(2, EquipmentClass::RangedWeapon, Rarity::Uncommon, 30);
    Ref<SurvivalEquipConfig> Helmet = Entry(3, EquipmentClass::Helmet, Rarity::Uncommon, 25);
    Ref<SurvivalEquipConfig> Machete = Entry(4, EquipmentClass::MeleeWeapon, Rarity::Legendary, 90);
    Ref<SurvivalEquipConfig> Boots = Entry(5, EquipmentClass::Boots, Rarity::Common, 15);
    Ref<SurvivalConfig> Event = New<SurvivalConfig>();
    Ref<LeagueConfig> Leagues = New<LeagueConfig>();
    Ref<MailboxConfig> Mail = New<MailboxConfig>();
    Ref<MetaResourcesConfig> Wallet = New<MetaResourcesConfig>();
};

TEST_F(SurvivalTest, ActivationGivesTheStartCoinsTheStartGearAndThePresetOffer) {
    ASSERT_TRUE(Survival().IsActive());
    EXPECT_EQ(Survival().Coins(), 100);
    EXPECT_EQ(Survival().GetEquipBySlot(0), Crowbar);
    // Slots 1 to 6 stay empty, as the start gear holds nothing but the crowbar.
    for (int slot = 1; slot < 7; ++slot) {
        EXPECT_FALSE(Survival().GetEquipBySlot(slot)) << slot;
    }
    EXPECT_EQ(Survival().GetRolledEquip(0), Revolver);
    EXPECT_EQ(Survival().GetRolledEquip(1), Helmet);
    EXPECT_EQ(Survival().Attempts().GetAmount(), 3);
    // The re-roll interval counts from the start of the launch, 100 s ago, and not from the moment
    // the profile was made: 14400 - 100 = 14300.
    EXPECT_EQ(Survival().GetRerollRemainTime(), 4 * 3600 - 100);
}

TEST_F(SurvivalTest, BuyingFillsAnEmptySlotAndSellingRefundsThePriceInFull) {
    // The argument is a position in the offer, not a slot. The revolver at position 0 lands in
    // slot 5 because it is a ranged weapon, and 100 - 30 leaves 70 coins.
    Survival().BuyEquip(0);
    EXPECT_EQ(Survival().GetEquipBySlot(5), Revolver);
    EXPECT_FALSE(Survival().GetRolledEquip(0));
    EXPECT_EQ(Survival().Coins(), 70);
    EXPECT_EQ(Survival().ConsumedCoins(), 30);
    const Ref<ReceivedRewards> refund = Survival().SellSlotEquip(5);
    ASSERT_TRUE(refund);
    EXPECT_EQ(Survival().Coins(), 100);
    // A sale also takes the price off the consumed coins, so that figure is net spending, not a
    // running total of purchases.
    EXPECT_EQ(Survival().ConsumedCoins(), 0);
    EXPECT_EQ(Survival().NotSeenCoins, 30);
    EXPECT_FALSE(Survival().GetEquipBySlot(5));
    // Selling from an empty slot returns null and grants nothing.
    EXPECT_FALSE(Survival().SellSlotEquip(5));
}

TEST_F(SurvivalTest, BuyingIntoATakenSlotOrWithoutCoinsDoesNothing) {
    // The machete needs the melee slot, which the crowbar holds.
    Saved().Rolled = {Machete->Id, Helmet->Id};
    // The 100 coins would cover the price of 90, so the taken slot is the one obstacle.
    Survival().BuyEquip(0);
    EXPECT_EQ(Survival().GetEquipBySlot(0), Crowbar);
    EXPECT_EQ(Survival().Coins(), 100);
    // Here the slot is free and the helmet costs 25, so the shortage of coins is the one obstacle.
    Saved().Coins = 10;
    Survival().BuyEquip(1);
    EXPECT_FALSE(Survival().GetEquipBySlot(1));
    EXPECT_EQ(Survival().Coins(), 10);
}

TEST_F(SurvivalTest, ARandomOfferNeverRepeatsTheGearWornAndPrefersNewEntries) {
    // The preset is used up: from now on the offer is random.
    Survival().RerollEquipByCoins();
    // The paid re-roll takes RerollPrice, 100 - 10 = 90, and counts as spending just as a purchase
    // does.
    EXPECT_EQ(Survival().Coins(), 90);
    EXPECT_EQ(Survival().ConsumedCoins(), 10);
    // Compared as a set, since the order of a random draw is not fixed.
    const std::set<int> offered = {Saved().Rolled[0], Saved().Rolled[1]};
    // Worn: the crowbar. Previous offer: revolver and helmet. Left: the machete and the boots.
    EXPECT_EQ(offered, (std::set<int>{Machete->Id, Boots->Id}));
    // Now the machete and the boots are the previous offer, so the revolver and the helmet become
    // the new entries again. With two places and exactly two fitting entries, the outcome is
    // certain despite the random draw.
    Survival().RerollEquip();
    const std::set<int> next = {Saved().Rolled[0], Saved().Rolled[1]};
    EXPECT_EQ(next, (std::set<int>{Revolver->Id, Helmet->Id}));
}

TEST_F(SurvivalTest, AnEntryWithoutWeightIsNeverOfferedAtRandom) {
    Machete->Weight = 0.0f;
    Boots->Weight = -1.0f;
    // Leaves the preset offer behind, so each round of the loop replaces one random offer with
    // another.
    Survival().RerollEquip();
    // With the crowbar worn, just the revolver and the helmet can be drawn, and both were in the
    // previous offer. The preference for new entries must therefore give way instead of letting in
    // an entry of zero or negative weight. Several rounds are run because the draw is random.
    for (int attempt = 0; attempt < 10; ++attempt) {
        Survival().RerollEquip();
        for (int id : Saved().Rolled) {
            EXPECT_NE(id, Machete->Id);
            EXPECT_NE(id, Boots->Id);
        }
    }
}

TEST_F(SurvivalTest, MissedRerollIntervalsGiveOneNewOffer) {
    const int rolls = Saved().RollNum;
    // Three whole intervals pass in one jump, yet the roll number rises by one: missed intervals
    // are not played back one by one.
    SetClock(Now + 3 * 4 * 3600);
    EXPECT_TRUE(Survival().GetRolledEquip(0));
    EXPECT_EQ(Saved().RollNum, rolls + 1);
    // The timer must land inside the current interval, above 0 and at most 14400 s, and not lag
    // behind by the intervals missed.
    EXPECT_GT(Survival().GetRerollRemainTime(), 0);
    EXPECT_LE(Survival().GetRerollRemainTime(), 4 * 3600);
}

TEST_F(SurvivalTest, ABetterAffordableItemIsFoundForAnEmptyOrWeakerSlot) {
    EXPECT_TRUE(Survival().CanBuyAnyRolledEquipBetterThanExisted());
    // The -1 leaves the second place without an entry, so the answer depends on the machete alone.
    // It is legendary against the common crowbar and costs 90: 50 coins are too few, 200 are
    // enough. The taken slot does not matter here, although BuyEquip would refuse it until the
    // crowbar is sold.
    Saved().Rolled = {Machete->Id, -1};
    Saved().Coins = 50;
    EXPECT_FALSE(Survival().CanBuyAnyRolledEquipBetterThanExisted());
    Saved().Coins = 200;
    EXPECT_TRUE(Survival().CanBuyAnyRolledEquipBetterThanExisted());
}

TEST_F(SurvivalTest, TheBestRunSetsTheStripAndTheLeaderboardButAWorseOneDoesNot) {
    Survival().RecordCompletedWaves(3);
    EXPECT_EQ(Survival().CompletedCount(), 3);
    EXPECT_EQ(Profile->League().GetLeaderboard(LeaderboardType::Survival)->Score, 3);
    // A run of 2 after one of 3 changes neither figure, since both keep the best result and not
    // the latest.
    Survival().RecordCompletedWaves(2);
    EXPECT_EQ(Survival().CompletedCount(), 3);
    EXPECT_EQ(Profile->League().GetLeaderboard(LeaderboardType::Survival)->Score, 3);
}

TEST_F(SurvivalTest, CollectingGrantsTheEarnedRewardsNotYetCollected) {
    Survival().RecordCompletedWaves(1);
    Survival().CollectCompletedRewards();
    Survival().RecordCompletedWaves(3);
    // The arguments are the completed and the collected counts. From 3 and 1 come the second and
    // third rewards, 20 and 30 gold; the first, 10 gold, was collected before.
    const RewardList owed = Survival().GetRewards(3, 1);
    ASSERT_EQ(owed.size(), 2u);
    EXPECT_EQ(owed[0]->Amount(), 20);
    EXPECT_EQ(owed[1]->Amount(), 30);
    ASSERT_TRUE(Survival().CollectCompletedRewards());
    EXPECT_EQ(Survival().CollectedCount(), 3);
    // Once the collected count has caught up with the completed one, collecting again returns
    // null, so no reward is granted twice.
    EXPECT_FALSE(Survival().CollectCompletedRewards());
}

TEST_F(SurvivalTest, TheWholeStripEndsWithTheChosenMainReward) {
    // Seven waves are more than the five rewards of the strip. The count keeps the full 7, while
    // the list of rewards ends at five.
    Survival().RecordCompletedWaves(7);
    EXPECT_TRUE(Survival().CanCollectMainReward());
    Survival().SelectMainReward(1);
    // The pack has entries 0 and 1, so index 5 is ignored and the earlier choice stays.
    Survival().SelectMainReward(5);
    EXPECT_EQ(Survival().MainRewardIndex(), 1);
    const RewardList owed = Survival().GetRewards(7, 0);
    ASSERT_EQ(owed.size(), 5u);
    EXPECT_EQ(owed[4]->Id(), "Gems");
    EXPECT_EQ(owed[4]->Amount(), 700);
    // Measured as a difference, so that gems the profile already holds do not matter.
    const int gemsBefore = Profile->Resources().Gems();
    Survival().CollectCompletedRewards();
    EXPECT_EQ(Profile->Resources().Gems() - gemsBefore, 700);
    EXPECT_EQ(Survival().CollectedCount(), 7);
    EXPECT_TRUE(Survival().IsMainRewardCollected());
    EXPECT_FALSE(Survival().HasRewardsToCollect());
}

TEST_F(SurvivalTest, CoinsBoughtWithRealMoneyAreCounted) {
    ReceivedRewards received;
    received.Add(SurvivalCoinsReward().WithAmount(50), std::nullopt);
    Profile->Resources().OnCompleteShopItemPurchase.Raise(PriceConsumeType::InApp, received);
    // The same rewards paid for with gems must not count; if they did, the total would be 100
    // instead of 50.
    Profile->Resources().OnCompleteShopItemPurchase.Raise(PriceConsumeType::Gems, received);
    EXPECT_EQ(Survival().InAppCoins(), 50);
}

TEST_F(SurvivalTest, TheEndMailsLeftoverCoinsAsGemsWithTheRewardsNotCollected) {
    Survival().RecordCompletedWaves(5);
    Survival().SelectMainReward(0);
    EndLaunch();
    const std::vector<Ref<MailboxComponent::Mail>> mails = Profile->Mailbox().Mails();
    ASSERT_EQ(mails.size(), 1u);
    ASSERT_EQ(mails[0]->Rewards.size(), 1u);
    EXPECT_EQ(mails[0]->Rewards[0].Id, "SurvivalCompensation");
    const SurvivalCompensationProvider::Data data =
        SurvivalCompensationProvider::Data::FromJson(mails[0]->Rewards[0].Payload);
    // The 100 leftover coins at 2 gems each make 200. The coins are then taken away, so they
    // cannot be exchanged a second time.
    EXPECT_EQ(data.Gems, 200);
    EXPECT_EQ(data.Completed, 5);
    EXPECT_EQ(data.Collected, 0);
    EXPECT_EQ(Survival().Coins(), 0);
    const RewardList rewards = SurvivalCompensationProvider().GetRewards(mails[0]->Rewards[0].Payload, true);
    // The gems come first, followed by the five stage rewards: 200 gems, then 10, 20, 30 and 40
    // gold, then the 500 gems of main reward 0.
    ASSERT_EQ(rewards.size(), 6u);
    EXPECT_EQ(rewards[0]->Amount(), 200);
    EXPECT_EQ(rewards[5]->Amount(), 500);
}

TEST_F(SurvivalTest, NoCoinsAndNothingToCollectSendNoMail) {
    // No wave was completed either, so with the coins gone neither reason for a mail is left.
    Saved().Coins = 0;
    EndLaunch();
    EXPECT_TRUE(Profile->Mailbox().Mails().empty());
}

TEST_F(SurvivalTest, AMailWithoutGemsCarriesOnlyTheStageRewards) {
    // The arguments are gems, completed and collected. Zero gems add no entry, so the list starts
    // directly with the 10 gold of the first stage.
    const std::string payload = SurvivalCompensationProvider::Data::ToJsonFrom(0, 2, 0);
    const RewardList rewards = SurvivalCompensationProvider().GetRewards(payload, true);
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0]->Amount(), 10);
    // A payload that cannot be parsed gives an empty list and reports an error, which the test
    // then takes by its text.
    EXPECT_TRUE(SurvivalCompensationProvider().GetRewards("not json", true).empty());
    EXPECT_TRUE(TakeError("A survival compensation that does not read"));
}

TEST(WaveDynamicPowerTest, EnemiesGrowStrongerForCoinsNotSpentUpToTheCap) {
    WaveDynamicPower power;
    for (int expected : {0, 30, 80}) {
        Ref<ArenaWaveConfig> wave = New<ArenaWaveConfig>();
        wave->ExpectedSpentCoin = expected;
        power.Waves.push_back(wave);
    }
    // The figures fit 1 + (expected - spent) / 100. With nothing spent, wave 1 gives 1 + 30 / 100
    // = 1.3, and wave 2 would reach 1.8 but is cut to 1.5. With 60 spent, wave 1 drops to 1 - 30 /
    // 100 = 0.7, so overspending weakens the enemies.
    EXPECT_FLOAT_EQ(power.GetPowerAt(0), 1.0f);
    EXPECT_FLOAT_EQ(power.GetPowerAt(1), 1.3f);
    EXPECT_FLOAT_EQ(power.GetPowerAt(2), 1.5f);
    power.SpentCoin = 60;
    EXPECT_FLOAT_EQ(power.GetPowerAt(1), 0.7f);
}

}
}

/*
 * Runs the archer event through a whole launch on a real profile: activation, rewards by stage,
 * the skill trader, power balance, attempts, and the mail sent at the end. The fixture fills the
 * configuration first, then builds the profile and lets the main menu hook start the event. Tests
 * act through the component, but set up battle results and odd states by writing its saved model.
 * Coins tie the parts together: they buy skills and slots, weigh into power, and turn into gems
 * when the event ends.
 */
#include "core/services/TimeController.h"
#include "meta/events/TimedEventTest.h"
#include "meta/events/archer/ArcherCompensationProvider.h"
#include "meta/events/archer/ArcherComponent.h"
#include "meta/events/archer/ArcherMetaSkillConfig.h"
#include "meta/events/archer/ArcherNotification.h"
#include "meta/gates/FeatureConfig.h"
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
#include "meta/shop/PriceConsumeType.h"

#include <string>
#include <vector>

namespace game {
namespace {

constexpr int RerollTime = 3600;

// The amounts differ within a test's lists, so an amount is enough to tell which reward was given.
Ref<RewardsList> Golds(std::vector<int> amounts) {
    Ref<RewardsList> list = New<RewardsList>();
    for (const int amount : amounts) {
        list->Rewards.push_back(New<GoldReward>(amount));
    }
    return list;
}

Ref<ArcherMetaSkillConfig> Skill(int id, int price, ArcherSkillRarity rarity) {
    Ref<ArcherMetaSkillConfig> skill = New<ArcherMetaSkillConfig>();
    skill->Id = id;
    skill->Price = price;
    skill->Rarity = rarity;
    return skill;
}

/// A current profile with the archer event: launches of 100,000 s every 200,000 s, the running one begun 100 s ago,
/// one ladder of two stages with three gold rewards each, slots priced 0, 0 and 300, an offer of two places with one
/// preset, and six meta skills.
class ArcherComponentTest : public TimedEventTest {
protected:
    // Event is complete before MakeProfile loads the profile. GameStart and then
    // BeforeMainMenuLoaded follow, after which the event is active with its first offer made.
    ArcherComponentTest() {
        LaunchNow(*Event);
        Event->StartCoins = 200;
        Event->MaxAttempts = 3;
        Event->AttemptReplenishTime = 600;
        Event->SlotPrices = {0, 0, 300};
        Event->RollCount = 2;
        Event->RerollPrice = 20;
        Event->RerollTime = RerollTime;
        Event->RewardsByStages = {Golds({10, 20, 30}), Golds({40, 50, 60})};
        Event->MainRewardPacks = {Golds({1000, 2000})};
        ArcherConfig::StagesVariant variant;
        variant.Stages = {ArcherConfig::StageData{.ExpectedSpentCoin = 50},
                          ArcherConfig::StageData{.ExpectedSpentCoin = 150}};
        Event->StagesVariants = {variant};
        // Skill 4 costs more than the 200 starting coins, and the rarities are mixed so that the
        // badge's comparison has something to rank.
        Event->AllMetaSkills = {Skill(1, 50, ArcherSkillRarity::Common),   Skill(2, 60, ArcherSkillRarity::Epic),
                                Skill(3, 40, ArcherSkillRarity::Uncommon), Skill(4, 500, ArcherSkillRarity::Rare),
                                Skill(5, 30, ArcherSkillRarity::Common),   Skill(6, 30, ArcherSkillRarity::Common)};
        // There is a single preset, so the first roll is fixed and later ones are random.
        Event->PresetRolls = {ArcherConfig::PresetSkills{.Skills = {Event->AllMetaSkills[0], Event->AllMetaSkills[1]}}};
        MakeProfile({Event, Leagues, Mail, WalletConfig});
        Profile->GameStart();
        Profile->BeforeMainMenuLoaded();
    }

    ArcherComponent& Archer() const { return Profile->Archer(); }
    // A reference to the live record: writes take effect at once, and a test that needs a snapshot
    // must copy it.
    ArcherComponent::Model& Model() const { return static_cast<ArcherComponent::Model&>(*Archer().SavedData()); }

    /// The earned count of a battle, as its end would leave it.
    void Earn(int count) { Model().CompletedCount = count; }

    // Shared with the profile, so tests may alter the configuration after it is built.
    Ref<ArcherConfig> Event = New<ArcherConfig>();
    Ref<LeagueConfig> Leagues = New<LeagueConfig>();
    Ref<MailboxConfig> Mail = New<MailboxConfig>();
    Ref<MetaResourcesConfig> WalletConfig = New<MetaResourcesConfig>();
};

std::vector<int> Amounts(const RewardList& rewards) {
    std::vector<int> amounts;
    for (const Ref<IReward>& reward : rewards) {
        // A missing reward becomes -1, distinct from an amount of 0.
        amounts.push_back(reward ? reward->Amount() : -1);
    }
    return amounts;
}

TEST_F(ArcherComponentTest, ActivationOpensTheFreeSlotsAndOffersThePreset) {
    ASSERT_TRUE(Archer().IsActive());
    EXPECT_EQ(Archer().Coins(), 200);
    // -1 marks a slot without a skill, whether it is open or still locked.
    EXPECT_EQ(Model().Slots, (std::vector<int>{-1, -1, -1}));
    EXPECT_EQ(Archer().UnlockedSlotsCount(), 2) << "the two leading slots cost nothing";
    EXPECT_EQ(Model().Rolled, (std::vector<int>{1, 2}));
    EXPECT_EQ(Model().RollNum, 1);
    EXPECT_EQ(Archer().GetRerollRemainTime(), RerollTime - 100) << "periods count from the launch's start";
    EXPECT_EQ(Archer().Attempts.GetAmount(), 3) << "a fresh record is full";
}

TEST_F(ArcherComponentTest, RewardsSpreadEvenlyOverTheWaves) {
    const RewardList three = Golds({10, 20, 30})->Rewards;
    struct Case {
        int Waves;
        std::vector<int> Expected;  ///< The reward's amount on each wave; 0 for none.
    };
    // Each reward lands on wave waves / rewards × its position, rounded. For five waves that is
    // 1.67, 3.33 and 5, so waves 2, 3 and 5. With a single wave the last reward is the one left.
    for (const Case& spread : std::vector<Case>{{5, {0, 10, 20, 0, 30}}, {1, {30}}, {3, {10, 20, 30}}}) {
        const std::vector<ArenaConfig::WaveReward> waves = ArcherComponent::SpreadWaveRewards(three, spread.Waves, 1);
        std::vector<int> shown;
        for (const ArenaConfig::WaveReward& wave : waves) {
            shown.push_back(wave.Reward ? static_cast<IReward&>(*wave.Reward).Amount() : 0);
        }
        EXPECT_EQ(shown, spread.Expected) << spread.Waves << " waves";
    }
    // The third argument is the number of rewards already collected, counted from the first.
    const std::vector<ArenaConfig::WaveReward> waves = ArcherComponent::SpreadWaveRewards(three, 3, 1);
    EXPECT_TRUE(waves[0].Collected);
    EXPECT_FALSE(waves[1].Collected);
}

TEST_F(ArcherComponentTest, TheWaveOfEachRewardIsReckonedInSinglePrecision) {
    std::vector<int> amounts;
    for (int amount = 1; amount <= 22; ++amount) {
        amounts.push_back(amount);
    }
    // 25 / 22 × 11 is 12.5 in single precision, which rounds to the even 12; in double it lies just above.
    const std::vector<ArenaConfig::WaveReward> waves =
        ArcherComponent::SpreadWaveRewards(Golds(amounts)->Rewards, 25, 0);
    ASSERT_EQ(waves.size(), 25u);
    // Wave 12 has index 11. The twelfth reward falls at about 13.6, on wave 14, so index 12 stays
    // empty; rounding the eleventh up would have filled it.
    ASSERT_TRUE(waves[11].Reward);
    EXPECT_EQ(static_cast<IReward&>(*waves[11].Reward).Amount(), 11);
    EXPECT_FALSE(waves[12].Reward);
}

TEST_F(ArcherComponentTest, TheBadgeShowsForTheTraderThePacksGiftOrAnEarnedRewardWhileTheFeatureIsOpen) {
    ArcherNotification badge;
    // Both parts are held aside and put back one at a time, so each check has a single possible
    // cause. A null part counts as not met.
    const Ref<ArcherTraderNotification> trader = badge.TraderNotification;
    const Ref<ArcherPackNotification> pack = badge.PackNotification;
    badge.TraderNotification = nullptr;
    badge.PackNotification = nullptr;
    EXPECT_FALSE(badge.IsMet()) << "nothing earned yet";
    badge.TraderNotification = trader;
    EXPECT_TRUE(badge.IsMet()) << "the coins buy an offered skill for the empty slot";
    badge.TraderNotification = nullptr;
    badge.PackNotification = pack;
    EXPECT_TRUE(badge.IsMet()) << "the day's pack gift waits";
    badge.PackNotification = nullptr;
    Earn(1);
    EXPECT_TRUE(badge.IsMet()) << "an earned reward waits";
    // The earned reward still waits here, so the closed feature alone hides the badge.
    Event->Feature = New<FeatureConfig>();
    Event->Feature->DisableFeature = true;
    EXPECT_FALSE(badge.IsMet()) << "a closed feature shows nothing";
}

TEST_F(ArcherComponentTest, CollectingGrantsTheEarnedRewardsInOrderAndOpensTheNextStage) {
    // Compared as a difference, so the wallet's starting balance does not matter.
    const std::int64_t gold = Profile->Resources().Gold();
    // Two completed against none collected grants 10 + 20. The stage has a third reward, so it
    // does not advance.
    Earn(2);
    EXPECT_TRUE(Archer().HasRewardsToCollect());
    const Ref<ReceivedRewards> first = Archer().CollectCompletedRewards();
    ASSERT_TRUE(first);
    EXPECT_EQ(Profile->Resources().Gold(), gold + 30) << "the first two rewards of the stage";
    EXPECT_EQ(Archer().Stage(), 0);
    EXPECT_FALSE(Archer().CollectCompletedRewards()) << "nothing waits";
    // Earn sets the stage's total and adds nothing: 3 completed against 2 collected leaves one
    // reward to grant. That finishes the stage, and the counts start again at 0.
    Earn(3);
    Archer().CollectCompletedRewards();
    EXPECT_EQ(Archer().Stage(), 1) << "every reward of the stage is collected";
    EXPECT_EQ(Archer().CompletedCount(), 0);
    EXPECT_TRUE(Archer().IsStageRewardCollected(0, 2));
    EXPECT_FALSE(Archer().IsStageRewardCompleted(1, 0));

    // The selected main reward takes the place of the 60 listed last in the final stage.
    EXPECT_EQ(Amounts(Archer().GetStageRewards(1)), (std::vector<int>{40, 50, 1000}))
        << "the main reward ends the ladder";
    Archer().SelectMainReward(1);
    // The refused 7 must leave the earlier choice of 1 in force.
    Archer().SelectMainReward(7);
    EXPECT_EQ(Amounts(Archer().GetStageRewards(1)).back(), 2000) << "an index past the list is refused";
    Earn(3);
    Archer().CollectCompletedRewards();
    EXPECT_EQ(Archer().Stage(), 1) << "the last stage never advances";
    EXPECT_TRUE(Archer().IsMainRewardCollected());
}

TEST_F(ArcherComponentTest, TheTraderSellsSkillsIntoOpenSlotsAndBuysThemBackAtFullPrice) {
    // Arguments are places in the offer, not skill ids: place 0 holds skill 1 at 50 coins, which
    // goes into the first empty slot.
    Archer().BuyMetaSkill(0);
    EXPECT_EQ(Archer().Coins(), 150);
    EXPECT_EQ(Model().Slots[0], 1);
    EXPECT_EQ(Model().Rolled[0], -1) << "the bought place is empty";
    Archer().BuyMetaSkill(0);
    EXPECT_EQ(Archer().Coins(), 150) << "an empty place sells nothing";
    // Skill 2 costs 60, so 90 coins remain and both open slots are taken; the third is empty but
    // locked.
    Archer().BuyMetaSkill(1);
    EXPECT_EQ(Model().ConsumedCoins, 110);
    EXPECT_FALSE(Archer().HasEmptySlotForMetaSkill());
    EXPECT_EQ(Archer().SkillsCoins(), 110);

    // The full 50 comes back, 90 + 50 = 140, and is also taken off the consumed coins, 110 - 50.
    const Ref<ReceivedRewards> refund = Archer().SellSlotSkill(0);
    ASSERT_TRUE(refund);
    EXPECT_EQ(Archer().Coins(), 140);
    EXPECT_EQ(Model().ConsumedCoins, 60);
    EXPECT_EQ(Model().Slots[0], -1);
    EXPECT_FALSE(Archer().SellSlotSkill(0)) << "an empty slot has nothing to sell";

    EXPECT_FALSE(Archer().EnoughCoinsToUnlockSlot());
    Archer().UnlockSlotByPrice();
    EXPECT_EQ(Archer().UnlockedSlotsCount(), 2) << "300 coins are more than the balance";
    // 140 + 200 covers the price of 300 and leaves 40.
    Archer().AddCoins(200);
    Archer().UnlockSlotByPrice();
    EXPECT_EQ(Archer().UnlockedSlotsCount(), 3);
    EXPECT_EQ(Archer().Coins(), 40);
}

TEST_F(ArcherComponentTest, RollsFollowThePresetsThenDrawFreshSkillsAndSkipOwnedOnes) {
    Archer().BuyMetaSkill(0);
    const int rollTime = Model().RollTime;
    // A copy, because Model() returns the live record that the reroll changes.
    const ArcherComponent::Model before = Model();
    Archer().RerollMetaSkillsByCoins();
    EXPECT_EQ(Model().RollTime, rollTime) << "a paid reroll leaves the clock";
    EXPECT_EQ(Model().Coins, before.Coins - 20) << "the reroll's price";
    EXPECT_EQ(Model().RerollCoins, before.RerollCoins + 20);
    EXPECT_EQ(Model().ConsumedCoins, before.ConsumedCoins + 20);
    EXPECT_EQ(Model().RollNum, 2);
    // Skill 1 is owned and skill 2 was just offered. Skills 3 to 6 are enough for two places, so
    // the check holds whatever the random draw gives.
    for (const int id : Model().Rolled) {
        EXPECT_NE(id, 1) << "an owned skill is not offered";
        EXPECT_NE(id, 2) << "the last offer's skills come only to fill up";
    }
    EXPECT_EQ(Model().Rolled.size(), 2u);

    // Three periods and 5 s after the launch's start. Missed rolls are not made up one by one, and
    // the countdown stays aligned with the start rather than with the visit.
    SetClock(Now - 100 + 3 * RerollTime + 5);
    Archer().GetRolledSkill(0);
    EXPECT_EQ(Model().RollNum, 3) << "three periods away make one roll";
    EXPECT_EQ(Archer().GetRerollRemainTime(), RerollTime - 5);
}

TEST_F(ArcherComponentTest, ARandomRollWithTooFewSkillsFillsUpFromTheLastOfferOrStaysShort) {
    // Leaves skills 1 to 3. GameStart runs again so that the roll works from the shortened list.
    Event->AllMetaSkills.resize(3);
    Profile->GameStart();
    Archer().BuyMetaSkill(0);
    Archer().RerollMetaSkillsByCoins();
    EXPECT_EQ(Model().Rolled.size(), 2u) << "skill 3 is fresh, skill 2 fills up";
    // Skill 3 is gone, skill 1 is owned and skill 2 comes from the last offer, so one skill has to
    // serve two places.
    Event->AllMetaSkills.resize(2);
    Profile->GameStart();
    Archer().RerollMetaSkillsByCoins();
    EXPECT_EQ(Model().Rolled, (std::vector<int>{2})) << "skill 1 is owned, so one place stays missing";
}

TEST_F(ArcherComponentTest, TheTraderBadgeCountsARarerAffordableSkill) {
    Archer().BuyMetaSkill(0);
    Archer().BuyMetaSkill(1);
    // The offer and the slots are written directly to keep the comparison free of random rolls.
    // The 90 coins left cover the 40 that skill 3 costs.
    Model().Rolled = {3};
    EXPECT_TRUE(Archer().CanBuyAnyRolledMetaSkillBetterThanExisted()) << "uncommon beats the common one owned";
    Model().Slots = {2, 2, -1};
    EXPECT_FALSE(Archer().CanBuyAnyRolledMetaSkillBetterThanExisted()) << "nothing beats two epics";
    // An empty set of skills must not make any offer count as better.
    Model().Slots = {-1, -1, -1};
    EXPECT_FALSE(Archer().CanBuyAnyRolledMetaSkillBetterThanExisted()) << "with nothing owned the bar is supreme";
}

TEST_F(ArcherComponentTest, PowerWeighsTheSkillsAgainstTheStage) {
    // The base counts as coins already spent: 12 at first, 62 after the skill for 50, and 122
    // after the one for 60.
    EXPECT_EQ(Archer().BasePowerCoins(), 12);
    EXPECT_EQ(Archer().PlayerPower(), 1000);
    EXPECT_EQ(Archer().EnemyPower(), 77 * 50);
    EXPECT_EQ(Archer().GetPowerBalance(), ArcherComponent::PowerBalance::EnemyAdvantage) << "12 coins against 50";
    Archer().BuyMetaSkill(0);
    EXPECT_EQ(Archer().GetPowerBalance(), ArcherComponent::PowerBalance::Even) << "62 against 50";
    // Twelve coins ahead of the expected 50 lower the power to 0.88.
    EXPECT_FLOAT_EQ(Event->PowerAssist.GetPower(Archer(), 0), 1.0f + 0.01f * (50 - 62));
    Archer().BuyMetaSkill(1);
    EXPECT_EQ(Archer().GetPowerBalance(), ArcherComponent::PowerBalance::PlayerAdvantage);
    EXPECT_EQ(Archer().SpentCoins(), 122);
    // 1 - 0.01 × 72 would be 0.28, below the floor.
    EXPECT_FLOAT_EQ(Event->PowerAssist.GetPower(Archer(), 0), 0.5f) << "the weakening stops at its floor";
}

TEST_F(ArcherComponentTest, AttemptsRefillOnePerPeriod) {
    EXPECT_TRUE(Archer().Attempts.Consume(1));
    // All three attempts go at the same moment, so the period begun by the first spend still has
    // its full 600 s.
    EXPECT_TRUE(Archer().Attempts.Consume(2));
    EXPECT_FALSE(Archer().Attempts.Consume(1));
    EXPECT_EQ(Archer().Attempts.GetRemainTime(), 600);
    SetClock(Now + 599);
    EXPECT_EQ(Archer().Attempts.GetAmount(), 0);
    // 1300 s are two periods and 100 s, which leaves 500 s until the third attempt.
    SetClock(Now + 1300);
    EXPECT_EQ(Archer().Attempts.GetAmount(), 2);
    EXPECT_EQ(Archer().Attempts.GetRemainTime(), 500);
    EXPECT_TRUE(Archer().Attempts.Consume(1));
    EXPECT_EQ(Archer().Attempts.GetRemainTime(), 500) << "the running period is kept";
}

TEST_F(ArcherComponentTest, TheEndMailsGemsAndUncollectedRewards) {
    struct Case {
        int Coins;
        int GemsPerCoin;
        int Completed;
        int Collected;
        std::vector<int> Rewards;  ///< Of the mail, by amount; empty: no mail.
    };
    // Gems are coins times the rate and come first; then follow the rewards of stage 0 between the
    // collected and completed counts. The fourth case gives 5 × 2 = 10 gems, then 20 and 30.
    const std::vector<Case> cases = {
        {40, 3, 0, 0, {120}},
        {0, 3, 2, 1, {20}},
        {40, 0, 1, 1, {}},
        {5, 2, 3, 1, {10, 20, 30}},
        // Gems past the payload's range are paid as the most it carries rather than wrapped to a negative count.
        {100, 100000000, 0, 0, {INT32_MAX}}};
    int clock = Now;
    for (const Case& end : cases) {
        // Reward mails of one sender within an hour are taken for repeats.
        clock += 3601;
        // Five steps of 3601 s stay well inside the launch of 100,000 s; many more cases would run
        // past its end.
        SetClock(clock);
        // Activated afresh because an earlier case may have ended the event. The values under test
        // must be written after this call.
        Archer().Activate(1, Now - 100, Now - 100 + LaunchLength);
        Event->GemsPerCoinCompensation = end.GemsPerCoin;
        Model().Coins = end.Coins;
        Model().CompletedCount = end.Completed;
        Model().CollectedCount = end.Collected;
        // Mails pile up from case to case, so the count is compared with the one just before.
        const std::size_t before = Profile->Mailbox().Mails().size();
        Archer().Deactivate();
        const std::vector<Ref<MailboxComponent::Mail>> mails = Profile->Mailbox().Mails();
        if (end.Rewards.empty()) {
            EXPECT_EQ(mails.size(), before) << end.Coins;
            EXPECT_EQ(Archer().Coins(), end.Coins) << "with no mail the model stays";
            continue;
        }
        ASSERT_EQ(mails.size(), before + 1) << end.Coins;
        const Ref<MailboxComponent::Mail>& mail = mails.back();
        EXPECT_EQ(mail->Header, "archer.mail.header");
        EXPECT_EQ(mail->Reciever, "archer.mail.receiver");
        ASSERT_EQ(mail->Rewards.size(), 1u);
        EXPECT_EQ(mail->Rewards[0].Id, "ArcherCompensation");
        ArcherCompensationProvider provider;
        // The mail carries an id and a payload, not the rewards themselves; the provider has to
        // rebuild them from the payload.
        EXPECT_EQ(Amounts(provider.GetRewards(mail->Rewards[0].Payload, true)), end.Rewards) << end.Coins;
        EXPECT_EQ(Archer().Coins(), 0);
        EXPECT_EQ(Archer().CompletedCount(), 0);
    }
}

TEST_F(ArcherComponentTest, APayloadThatDoesNotReadGivesNothing) {
    ArcherCompensationProvider provider;
    // An unreadable payload must not throw: the list is empty and the error is reported.
    EXPECT_TRUE(provider.GetRewards("not json", false).empty());
    EXPECT_TRUE(TakeError("An archer compensation that does not read"));
    // Two of the three rewards are collected, so only the third is left although the count claims
    // nine. Zero gems add no entry.
    EXPECT_EQ(Amounts(provider.GetRewards(R"({"Gems":0,"Stage":0,"Completed":9,"Collected":2})", false)),
              (std::vector<int>{30}))
        << "counts past the stage's list yield what exists";
}

TEST_F(ArcherComponentTest, OnlyRealMoneyPurchasesCountTheirCoins) {
    ReceivedRewards received;
    // Coins and gems arrive together, and only the 150 coins may reach the counter.
    received.Add(ArcherCoinsReward().WithAmount(150), std::nullopt);
    received.Add(New<GemsReward>(100), std::nullopt);
    Profile->Resources().OnCompleteShopItemPurchase(PriceConsumeType::InApp, received);
    EXPECT_EQ(Model().InAppCoins, 150);
    // The same rewards again: counting them would have made 300.
    Profile->Resources().OnCompleteShopItemPurchase(PriceConsumeType::Gems, received);
    EXPECT_EQ(Model().InAppCoins, 150) << "a purchase for gems is not bought coins";
}

}
}

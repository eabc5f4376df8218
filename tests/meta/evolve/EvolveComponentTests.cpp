/*
 * Checks the evolve track: which level gives which status, bonus, price and gold, how an upgrade
 * is paid and picked, how offers add levels, and how it all reaches the hero's stats. The fixture
 * fills one small track and builds a profile on it, and the profile becomes the current player
 * because prices are paid from that player's wallet. Tests change the track or the saved model
 * directly and then ask the component, so later changes to the track are seen by the same profile.
 * Where a random pick would blur the result, presets or zero weights settle it.
 */
#include "battle/units/unit/HeroStatsFromMeta.h"
#include "meta/analytics/AnalyticsComponent.h"
#include "meta/analytics_fixture/RecordedAnalytics.h"
#include "meta/evolve/EvolveComponent.h"
#include "meta/heroes/EquipmentFixture.h"
#include "meta/payments/PurchaseComponent.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/quests/IQuestCondition.h"
#include "meta/rewards/kinds/GoldReward.h"
#include "meta/shop/WalletPrices.h"

namespace game {
namespace {

// Builds a bonus whose value follows its level: 0 gives 0, 1 gives 5 and 10 gives 50. Both weights
// are 1, so no bonus is favoured in a draw unless a test changes them.
Ref<EvolveBonusConfig> MakeBonus(const std::string& name, int id,
                                 EvolveBonusRarity rarity = EvolveBonusRarity::Common) {
    Ref<EvolveBonusConfig> bonus = New<EvolveBonusConfig>();
    bonus->SetAssetPath("Evolve/" + name);
    bonus->Id = id;
    bonus->Rarity = rarity;
    bonus->Weight = 1;
    bonus->WeightStart = 1;
    bonus->CustomLevels = {0, 1, 10};
    bonus->CustomValues = {0, 5, 50};
    return bonus;
}

/// Met only while the profile's purchase segment is the one named.
class SegmentIs final : public IQuestCondition {
public:
    // Holds the profile by reference, so the profile must outlive the condition. The segment is
    // read anew at each check, which lets the offer test see under which segment the component
    // asks.
    SegmentIs(PlayerProfile& profile, std::string segment) : _profile(profile), _segment(std::move(segment)) {}
    bool IsMet() const override { return _profile.Purchases().RFMSegment() == _segment; }

private:
    PlayerProfile& _profile;
    std::string _segment;
};

/// A track of ten levels a segment with three regular and four periodic bonuses, on the equipment fixture's profile.
class EvolveTest : public EquipmentFixture {
protected:
    EvolveTest() {
        Track->RegularBonuses = {Attack, Health, Defence};
        Track->OtherBonuses = {Melee, Range};
        Track->SpecialBonuses = {Boss, Guard};
        // The list of known bonuses. A bonus with an id absent from it, such as 50 or 99 in the
        // tests below, gets no levels from an offer or a save.
        Track->AllBonuses = {Attack, Health, Defence, Melee, Range, Boss, Guard};
        Track->FirstStatusLevelUp = 10;
        Track->FirstGoldReward = 10;
        // With five levels a segment the periodic bonuses fall on levels 3, 8, 13 and so on. Tests
        // that want segments of ten set that themselves.
        Track->FirstPeriodicBonusLevelUp = 3;
        Track->LevelsInSegment = 5;
        Track->TypeOfDMG = 2;
        Track->DamageBonus.Melee = Melee;
        Track->DefenceBonus.MeleeAndRange = Guard;
        // The first column holds levels and the second prices: 100 from level 1, 105 from level
        // 11.
        Track->UpgradePrices.Columns = {{1, 11}, {100, 105}};
        // The first column is the status level and the second the attack it gives, 100 at status 0
        // and 200 at status 10. Statuses in between are interpolated.
        Track->StatusesValues.Columns = {{0, 10}, {100, 200}, {1000, 2000}, {0, 10}};
        Ref<GoldReward> gold = New<GoldReward>();
        gold->SetAmount(500);
        Track->GoldReward = gold;
        Profile = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{Resources, Catalogue, Track});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);  // The gold price pays from the current player's wallet.
    }

    ~EvolveTest() override { IGetCurrentPlayer::SetProfile(nullptr); }

    EvolveComponent& Evolve() const { return Profile->Evolve(); }

    Ref<EvolveConfig> Track = New<EvolveConfig>();
    Ref<EvolveBonusConfig> Attack = MakeBonus("Attack", 1);
    Ref<EvolveBonusConfig> Health = MakeBonus("Health", 2);
    Ref<EvolveBonusConfig> Defence = MakeBonus("Defence", 3);
    Ref<EvolveBonusConfig> Melee = MakeBonus("Melee", 4);
    Ref<EvolveBonusConfig> Range = MakeBonus("Range", 5);
    Ref<EvolveBonusConfig> Boss = MakeBonus("Boss", 6);
    Ref<EvolveBonusConfig> Guard = MakeBonus("Guard", 7);
};

TEST_F(EvolveTest, StatusGoldAndPeriodicLevelsFollowTheSegments) {
    Track->LevelsInSegment = 10;
    // With the first status at 10 and segments of ten, the status is the level divided by 10 and
    // rounded down, so 29 is still status 2.
    for (const auto& [level, status] : std::vector<std::pair<int, int>>{{0, 0}, {9, 0}, {10, 1}, {29, 2}, {30, 3}}) {
        EXPECT_EQ(Evolve().GetStatusLevelFor(level), status) << level;
    }
    for (int level = 0; level <= 31; ++level) {
        // Level 0 is a multiple of ten as well but raises no status, which is why the loop starts
        // there.
        EXPECT_EQ(Evolve().IsStatusLevelUpAtLevel(level), level == 10 || level == 20 || level == 30) << level;
    }
    EXPECT_EQ(Evolve().GetSegmentNum(29), 2);
}

TEST_F(EvolveTest, PeriodicBonusesTakeTurnsOtherFirstThenOneSpecialACycle) {
    // Two other and two special bonuses, five levels a segment, the first periodic level-up at 3.
    const std::vector<std::pair<int, Ref<EvolveBonusConfig>>> expected = {
        {3, Melee}, {8, Range}, {13, Boss}, {18, Melee}, {23, Range}, {28, Guard}, {33, Melee}};
    // A cycle has three turns: both other bonuses, then one special. Level 13 is turn (13 - 3) / 5
    // = 2, the first special, and level 28 is turn 5, which ends the second cycle and so takes the
    // second special.
    for (const auto& [level, bonus] : expected) {
        EXPECT_EQ(Evolve().GetPeriodicBonusFor(level), bonus) << level;
    }
    EXPECT_EQ(Evolve().GetPeriodicBonusFor(4), nullptr);
    // Melee comes at levels 3, 18 and 33, and the level asked for is included, hence 3. Guard
    // first comes at 28, so at 27 it still has none.
    EXPECT_EQ(Evolve().GetBonusLevel(Melee->Id, 33), 3);
    EXPECT_EQ(Evolve().GetBonusLevel(Guard->Id, 27), 0);
}

TEST_F(EvolveTest, UpgradePricesTruncateTheSlopeAndKeepTheLastSegment) {
    // Levels 11 and 20 lie at and past the last row. They continue the same truncated slope from
    // 100, so the 105 of that row is not reached.
    for (int level : {1, 5, 11, 20}) {
        EXPECT_EQ(Track->GetUpgradePrice(level), 100) << level;  // 5 / 10 truncates to 0.
    }
}

TEST_F(EvolveTest, AnUpgradeIsPaidRaisesARegularBonusAndTheHeroStats) {
    // Without a preset the first upgrade would be a random pick; this makes it the health bonus.
    Track->RegularPresets = {Health};
    // Enough for one upgrade at 100 but not for two, so the second call below has to fail.
    Wallet().AddGold(150, "Test");
    const auto result = Evolve().UpgradeLevel(Evolve().GetUpgradePrice());
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->UpgradedRegularBonusId, Health->Id);
    EXPECT_EQ(Evolve().UpgradedLevel(), 1);
    EXPECT_EQ(Wallet().Gold(), 50);
    EXPECT_EQ(Evolve().GetBonusLevel(Health->Id), 1);
    EXPECT_EQ(Equip().Stats()->Attack, 100);  // The status values come first.
    EXPECT_EQ(Equip().Stats()->AtkFromEvolve, 100);

    // A failed payment gives an empty result and leaves the level as it was.
    EXPECT_FALSE(Evolve().UpgradeLevel(Evolve().GetUpgradePrice()).has_value());  // 50 gold is short.
    EXPECT_EQ(Evolve().UpgradedLevel(), 1);
}

TEST_F(EvolveTest, ClosingTheScreenCountsTheUpgradesMadeWhileItWasOpen) {
    const Handle<RecordedAnalytics> analytics = RecordedAnalytics::Start();
    // A null price charges nothing. This upgrade happens before the screen opens, so it must not
    // appear in any count below.
    Evolve().UpgradeLevel(nullptr);
    Evolve().OnEvolveScreenOpen();
    Evolve().OnEvolveScreenClose();
    // The events are batched, so without the flush an empty list would prove nothing.
    Profile->Analytic().ForceFlushBatchedEvents();
    EXPECT_TRUE(analytics->Sent("Economy").empty()) << "no upgrade, nothing to count";

    Evolve().OnEvolveScreenOpen();
    Evolve().UpgradeLevel(nullptr);
    Evolve().UpgradeLevel(nullptr);
    Evolve().OnEvolveScreenClose();
    Profile->Analytic().ForceFlushBatchedEvents();
    const std::vector<engine::Json> sent = analytics->Sent("Economy");
    // Both upgrades arrive as one event with a count of 2, sent on closing, and not as an event
    // each.
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].Dump(), R"({"Source":"Evolve","EarnSkillUpgrade":2,"Origin":"Evolve"})");
}

TEST_F(EvolveTest, TheSegmentsGoldIsPaidAtItsLevel) {
    Track->LevelsInSegment = 10;
    // The first nine upgrades pay nothing. The tenth reaches level 10, where both the first gold
    // reward and the first status are due.
    for (int level = 1; level < 10; ++level) {
        EXPECT_FALSE(Evolve().UpgradeLevel(nullptr)->ReceivedRewards);
    }
    const int64_t before = Wallet().Gold();
    // The upgrades are free here, so the wallet changes by exactly the 500 gold of the reward.
    EXPECT_TRUE(Evolve().UpgradeLevel(nullptr)->ReceivedRewards);
    EXPECT_EQ(Wallet().Gold(), before + 500);
    EXPECT_EQ(Evolve().StatusLevel(), 1);
    EXPECT_EQ(Equip().Stats()->Attack, 110);  // Status 1, between the rows of status 0 and 10.
}

TEST_F(EvolveTest, TheRarityRuleMovesAPickToTheLowestBonusWhenTheSpreadIsTooWide) {
    Health->Weight = 0;  // Only the attack can be drawn.
    Health->WeightStart = 0;
    Defence->Weight = 0;
    Defence->WeightStart = 0;
    struct Case {
        std::vector<int32_t> Diff;
        int32_t Chosen;
    };
    // Attack stands at 2 and health at 1. Raising attack to 3 would put it 2 above health: a limit
    // of 1 moves the pick to health (id 2), while a limit of 2 lets attack (id 1) stand.
    for (const Case& test : {Case{{1}, 2}, Case{{2}, 1}}) {
        Track->MaxRarityBonusesLevelDiff = test.Diff;
        // Each case gets its own profile, because the upgrade made in one would shift the bonus
        // levels the next one starts from.
        const Ref<PlayerProfile> fresh =
            New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{Resources, Catalogue, Track});
        fresh->Load();
        EvolveComponent::Model& data = static_cast<EvolveComponent::Model&>(*fresh->Evolve().SavedData());
        data.RegularBonusLevels[1] = 2;
        data.RegularBonusLevels[2] = 1;
        data.RegularBonusLevels[3] = 2;
        EXPECT_EQ(fresh->Evolve().UpgradeLevel(nullptr)->UpgradedRegularBonusId, test.Chosen);
    }
}

TEST_F(EvolveTest, ARegularPresetFixesItsUpgradeEvenAgainstTheRarityRule) {
    // Null presets leave the first two upgrades to the normal pick; just the third is fixed.
    Track->RegularPresets = {nullptr, nullptr, Attack};
    Track->MaxRarityBonusesLevelDiff = {0};
    Evolve().UpgradeLevel(nullptr);
    Evolve().UpgradeLevel(nullptr);
    // The two free picks may or may not have raised attack, so the result is compared with this
    // level and not with a fixed number.
    const int32_t before = Evolve().GetBonusLevel(Attack->Id);
    EXPECT_EQ(Evolve().UpgradeLevel(nullptr)->UpgradedRegularBonusId, Attack->Id);
    EXPECT_EQ(Evolve().GetBonusLevel(Attack->Id), before + 1);
}

TEST_F(EvolveTest, StatusNamesWalkTheTiersAndTheLastHasNoCap) {
    // MaxLevel is the first status beyond a tier, and numbering restarts at 1 in each tier. Status
    // 2 is A 3, status 3 opens B 1, and status 20 is 20 - 3 + 1 = B 18, although B's own limit is
    // 5.
    Track->StatusNames = {{.Name = "A {0}", .MaxLevel = 3}, {.Name = "B {0}", .MaxLevel = 5}};
    const std::vector<std::pair<int, std::string>> expected = {{0, "A 1"}, {2, "A 3"}, {3, "B 1"}, {20, "B 18"}};
    for (const auto& [status, name] : expected) {
        EXPECT_EQ(Evolve().GetStatusName(status), name) << status;
    }
}

TEST_F(EvolveTest, LevelMapsTravelAsListsAndUnknownIdsAreDroppedOnLoad) {
    EvolveComponent::Model& data = static_cast<EvolveComponent::Model&>(*Evolve().SavedData());
    data.RegularBonusLevels[Attack->Id] = 4;
    data.BonusOfferLevels[99] = 2;
    // Turns each map into a list of keys and a list of values, which AfterRead joins again.
    // Changes to a map reach the lists only through this call.
    data.BeforeWrite();
    EXPECT_EQ(data.RegularBonusLevelsKeys, std::vector<int32_t>{Attack->Id});
    EXPECT_EQ(data.BonusOfferLevelsValues, std::vector<int32_t>{2});

    data.RegularBonusLevelsKeys = {Attack->Id, 99};
    data.RegularBonusLevelsValues = {4};  // The shorter list decides.
    data.AfterRead();
    // Two different steps drop the entries of id 99: the regular one had no value to pair with in
    // AfterRead, while the offer one was a full pair and goes here because the track has no such
    // bonus.
    Evolve().Load();
    EXPECT_EQ(Evolve().GetBonusLevel(Attack->Id), 4);
    EXPECT_FALSE(data.BonusOfferLevels.Contains(99));
    EXPECT_EQ(data.RegularBonusLevels.size(), 1U);
}

TEST_F(EvolveTest, AnOfferBecomesActiveAndItsBonusLevelsAreBoughtOnce) {
    Ref<EvolveOfferConfig> offer = New<EvolveOfferConfig>();
    // The second bonus is missing from the track's list, so buying the offer credits melee and
    // passes over this one.
    offer->Bonuses = {{.Bonus = Melee, .Levels = 2}, {.Bonus = MakeBonus("Lost", 50), .Levels = 1}};
    Track->Offers = {{.Offers = {{.Offer = offer}}}};
    EXPECT_EQ(Evolve().GetActiveOffer(), offer);
    Evolve().BuyOffer(*offer);
    EXPECT_EQ(Evolve().GetBonusOfferLevels(Melee->Id), 2);
    // No upgrade has been made, so the bonus level consists of the two bought levels alone.
    EXPECT_EQ(Evolve().GetBonusLevel(Melee->Id), 2);
    EXPECT_EQ(Evolve().GetBonusOfferLevels(50), 0);
    EXPECT_EQ(Evolve().GetActiveOffer(), nullptr);  // The sequence holds one offer.
}

TEST_F(EvolveTest, TheShownOfferIsChosenUnderTheSegmentOfTheMomentItBecameActive) {
    Ref<EvolveOfferConfig> forLow = New<EvolveOfferConfig>();
    Ref<EvolveOfferConfig> forHigh = New<EvolveOfferConfig>();
    const Ref<IQuestCondition> low = New<SegmentIs>(*Profile, "low");
    const Ref<IQuestCondition> high = New<SegmentIs>(*Profile, "high");
    Track->Offers = {{.Offers = {{.Condition = low, .Offer = forLow}, {.Condition = high, .Offer = forHigh}}}};
    // The segment must be set before the first request for the offer, since that request activates
    // the offer and captures the segment.
    Profile->Purchases().SetRFMSegment("low");
    EXPECT_EQ(Evolve().GetActiveOffer(), forLow);

    // Judged by the live segment, the low condition would now fail and the other offer would be
    // chosen.
    Profile->Purchases().SetRFMSegment("high");
    EXPECT_EQ(Evolve().GetActiveOffer(), forLow) << "the segment captured at activation decides";
    EXPECT_EQ(Profile->Purchases().RFMSegment(), "high") << "the player's own segment is put back";
}

TEST_F(EvolveTest, DamageBonusesReachTheStatsAndBecomeBattleFactorsOnAClone) {
    Ref<EvolveOfferConfig> offer = New<EvolveOfferConfig>();
    // One level of either bonus is worth 5. The track ties Guard to both melee and range defence,
    // so its single level shows up in two stats.
    offer->Bonuses = {{.Bonus = Melee, .Levels = 1}, {.Bonus = Guard, .Levels = 1}};
    Evolve().BuyOffer(*offer);
    EXPECT_EQ(Equip().Stats()->DamageMelee, 5);
    EXPECT_EQ(Equip().Stats()->DefenceMelee, 5);
    EXPECT_EQ(Equip().Stats()->DefenceRange, 5);

    // The conversion writes the battle factors into the record it is given, so it gets a clone; on
    // the profile's own record the raw 5 would be lost.
    const Ref<HeroStatsFromMeta> copy = Equip().Stats()->Clone();
    const Ref<DamageAndDefenceBonusesFromMeta> bonuses = Evolve().GetDamageAndDefenceBonuses(copy);
    EXPECT_FLOAT_EQ(copy->DamageMelee, 0.1F);  // 5 / 100 × TypeOfDMG 2.
    EXPECT_EQ(bonuses->Stats, copy);
    EXPECT_EQ(Equip().Stats()->DamageMelee, 5);  // The profile's record is untouched.
}

}
}

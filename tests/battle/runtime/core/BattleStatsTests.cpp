/*
 * Checks the figures that a battle keeps: damage, kills, rewards, revive prices and frame times,
 * along with the configuration's choices for mode and variant. Many tests use a bare BattleStats
 * and feed it directly, so its totals hold nothing but the test's own input. Where a real hit or a
 * hero matters, a battle is started first. Helpers supply a mergeable reward and weapons of a
 * chosen type.
 */
#include "battle/fixture/BattleTest.h"

#include "battle/behaviours/vocabulary/UnitActionList.h"
#include "battle/runtime/core/HealthTick.h"
#include "battle/runtime/core/RecordingMetaHandler.h"
#include "battle/runtime/hero/BattleHeroConfig.h"
#include "battle/runtime/hud/BattleStatistics.h"
#include "battle/runtime/hud/UltimatesConfig.h"
#include "battle/runtime/spawning/EnemyPowerConfig.h"
#include "battle/units/UtilsUnitConfig.h"
#include "battle/units/effects/Drop.h"
#include "battle/units/effects/DropItemConfig.h"
#include "battle/units/weapons/WeaponConfig.h"
#include "engine/reflect/Reflection.h"

namespace game {

namespace {

using BattleStatsTest = BattleTest;

/// A reward that merges with those of its kind.
class Tokens final : public IDroppedReward {
public:
    char Kind;
    int Amount;
    float Scale = 0.0f;

    Tokens(char kind, int amount) : Kind(kind), Amount(amount) {}

    Ref<Sprite> IconDrop() const override { return {}; }
    float DropScale() const override { return Scale; }
    int AmountDrop() const override { return Amount; }
    Ref<IDroppedReward> WithAmountDrop(int amount) const override { return New<Tokens>(Kind, amount); }
    Handle<DropBase> Template() const override { return {}; }
    Ref<IDroppedReward> CopyDrop() const override { return WithAmountDrop(Amount); }

    // Takes over the other amount only when the kinds match, and says whether it did, so that the
    // caller knows to keep an unmerged reward as its own entry. The other reward must be of this
    // class too, since its kind is read straight from the cast.
    bool MergeDrop(const IDroppedReward& other) override {
        const bool same = Cast<Tokens>(&other)->Kind == Kind;
        Amount += same ? other.AmountDrop() : 0;
        return same;
    }
};

Ref<WeaponConfig> WeaponOf(WeaponType type) {
    // Cloned because the type is changed: writing to the loaded asset would affect the other users
    // of the pistol.
    const Ref<WeaponConfig> weapon = Clone(*Assets::Require<WeaponConfig>("Tests/Battle/Pistol"));
    weapon->WeaponType = type;
    return weapon;
}

TEST_F(BattleStatsTest, DamageIsCreditedToOneFigure) {
    StartBattle();
    Unit& enemy = SpawnEnemy({3, 0});
    Unit& neutral = SpawnEnemy({6, 0}, R"({"Type": "Neutral"})");
    struct Case {
        Damage Hit;
        std::string Name;
        std::function<float(const BattleStatistics&)> Figure;
    };
    // A name that matches a figure decides first. An unknown name falls back to the weapon's type,
    // so "NoSuchFigure" lands in the total for weapons. Without a weapon, the asset's class or a
    // neutral dealer decides.
    const Case cases[] = {
        {{.WeaponConfig = WeaponOf(WeaponType::HeroWeapon)}, "BurningDamage", &BattleStatistics::BurningDamage},
        {{.WeaponConfig = WeaponOf(WeaponType::HeroWeapon)}, "NoSuchFigure", &BattleStatistics::TotalWeaponDamage},
        {{.WeaponConfig = WeaponOf(WeaponType::TurretWeapon)}, "", &BattleStatistics::TurretsDamage},
        {{.WeaponConfig = WeaponOf(WeaponType::EnemyWeapon)}, "", &BattleStatistics::UnattributedDamage},
        {{.ConfigAsset = New<UtilsUnitConfig>()}, "", &BattleStatistics::TotalUtilsDamage},
        {{.ConfigAsset = New<UltimateBonus>()}, "", &BattleStatistics::UltimatesDamage},
        {{.Dealer = neutral}, "", &BattleStatistics::LandscapeDamage},
    };
    // Taken by value, because the table is const and the damage is filled in below.
    for (Case each : cases) {
        // Fresh statistics for each case, so the 7 can only have come from this hit.
        BattleStats stats;
        each.Hit.Value = 7;
        stats.CountDamage(enemy, each.Hit, each.Name);
        EXPECT_EQ(each.Figure(*stats.Statistics), 7) << each.Name;
        EXPECT_EQ(stats.Damage, 7);
    }

    BattleStats stats;
    // None of these count: damage an enemy does to itself, a value that is not a number, and
    // damage to the hero. Adding the second would turn the sum into NaN for good.
    stats.CountDamage(enemy, {.Dealer = enemy, .Value = 7}, "");
    stats.CountDamage(enemy, {.Value = std::numeric_limits<float>::quiet_NaN()}, "");
    stats.CountDamage(TheHero(), {.Value = 7}, "");
    EXPECT_EQ(stats.Damage, 0);
}

TEST_F(BattleStatsTest, OnlyAHitOfTheWholeHealthIsAOneHitKill) {
    StartBattle();
    const Ref<WeaponConfig> weapon = WeaponOf(WeaponType::HeroWeapon);
    // Enemies have 30 health and lose 1 beforehand, so both blows kill. Only 30 covers the whole
    // health; 29 merely finishes the 29 that were left. What counts is the size of the blow, not
    // whether the enemy was unhurt.
    for (const float value : {30.0f, 29.0f}) {
        Unit& enemy = SpawnEnemy({value / 5, 0});
        Hit(enemy, 1);
        enemy.Health->ReceiveDamage({.Value = value, .DamageType = DamageType::Melee, .WeaponConfig = weapon});
    }
    EXPECT_EQ(TheStats().KillCountByOneHit, 1);
    // Both kills land in the slot for melee, whatever the type of the first light hit.
    EXPECT_EQ(TheStats().KillByDamageType, (std::array{0, 0, 2, 0}));
    EXPECT_EQ(TheStats().KillsByConfigAsset.At(weapon), 2);
}

TEST_F(BattleStatsTest, RewardsMergeWithTheirLikeUnlessTheMetaGameTakesThem) {
    const auto meta = New<RecordingMetaHandler>();
    Battle::Config->Meta = meta;
    BattleStats stats;
    std::vector<int> announced;
    stats.OnRewardCollected.Add([&](IDroppedReward&, int amount) { announced.push_back(amount); });
    const auto first = New<Tokens>('a', 2);
    stats.AddReward(first);
    stats.AddReward(New<Tokens>('b', 5));
    stats.AddReward(New<Tokens>('a', 3));
    meta->TakesRewards = true;
    stats.AddReward(New<Tokens>('c', 1));

    // Announces what was picked up each time, not the merged total. The last reward went to the
    // meta game, so it is neither announced nor kept.
    EXPECT_EQ(announced, (std::vector{2, 5, 3}));
    ASSERT_EQ(stats.GetRewards().size(), 2u);
    EXPECT_EQ(stats.GetRewards()[0]->AmountDrop(), 5);
    // The statistics merge into a copy. The object passed in keeps its 2 while the stored entry
    // grows to 2 + 3 = 5.
    EXPECT_EQ(first->Amount, 2);
}

TEST_F(BattleStatsTest, TheRevivePriceRisesToTheLastEntry) {
    BattleStats stats;
    EXPECT_EQ(stats.GetRevivePrice(), 10);
    stats.Resurrections = 5;
    // Five revivals run past the end of the price list, so its last entry applies.
    EXPECT_EQ(stats.GetRevivePrice(), 40);
    stats.Resurrections = 2;
    stats.ReviveByAds = true;
    // A revival paid for by an ad does not raise the price: two revivals, one of them by ad, cost
    // the same as a single one.
    EXPECT_EQ(stats.GetRevivePrice(), 20);
}

TEST_F(BattleStatsTest, RunTimeDropItemsLeaveTheirOriginalsAlone) {
    BattleConfig::DropConfig& drops = Battle::Config->Drop;
    drops.Reward = drops.Gold;
    drops.UltimateBonusColletable = New<UltimateDropItemConfig>();
    const auto ownActions = New<UnitActions::List>();
    ownActions->Actions = {New<HealthTick>()};
    // Gives the shared item one action of its own, so that a change leaking back from the run-time
    // copy would show up.
    drops.Reward->OnAddAction = ownActions;

    Tokens reward('a', 1);
    reward.Scale = 2;
    Ref<UnitActions::List> actions;
    // The last argument is an output: it receives the new item's action list, already filled with
    // copies of the original's entries. Adding one makes 2 there, while the original list must
    // stay at 1.
    const Ref<DropItemConfig> item = drops.InstantiateRewardObject(reward, actions);
    actions->Actions.push_back(New<HealthTick>());
    EXPECT_TRUE(item->OnAddAction == actions);
    EXPECT_EQ(actions->Actions.size(), 2u);
    EXPECT_EQ(ownActions->Actions.size(), 1u);
    EXPECT_EQ(item->AssetName(), "Coin");
    EXPECT_EQ(item->DropScale, 2);
    // The copy is shallow where nothing changes, so the drop itself remains shared with the
    // original item.
    EXPECT_TRUE(item->Drop == drops.Reward->Drop);

    const auto bonus = New<UltimateBonus>();
    bonus->SetAssetPath("Ultimates/Storm");
    const auto ultimate = Cast<UltimateDropItemConfig>(drops.InstantiateUltimateBonusObject(*bonus, true, actions));
    EXPECT_EQ(ultimate->AssetName(), "Storm");
    EXPECT_TRUE(ultimate->Ultimate == bonus);
    // The same variable now points to the ultimate's list. That is empty, so the reward's two
    // actions have not been carried over.
    EXPECT_TRUE(actions->Actions.empty());
}

TEST_F(BattleStatsTest, TheConfigurationAnswersForTheModeAndTheVariant) {
    BattleConfig& config = *Battle::Config;
    // A clone, so that comparing references can tell the two heroes apart.
    config.ArcherHero = Clone(*config.BattleHero);
    Settings->BattleType = BattleType::Archer;
    Settings->EnemyMask = LayerMask::Only(9);
    StartBattle();
    EXPECT_TRUE(TheHero().Config == config.ArcherHero);
    // The settings' mask applies while the battle runs: layer 9 alone is 1 << 9 = 0x200.
    // Afterwards the configured mask is back, with bits 9 and 14 giving 0x4200.
    EXPECT_EQ(config.Layers.EnemyMask().Bits, 0x200u);
    EndBattle();
    EXPECT_TRUE(config.Hero() == config.BattleHero);
    EXPECT_EQ(config.Layers.EnemyMask().Bits, 0x4200u);

    config.EnemyPowerTestA = New<EnemyPowerConfig>();
    config.SelectEnemyPower("A");
    EXPECT_TRUE(config.EnemyPower() == config.EnemyPowerTestA);
    // The variant's name is case-sensitive. An unknown one goes back to the default and does not
    // keep the earlier choice.
    config.SelectEnemyPower("a");
    EXPECT_TRUE(config.EnemyPower() == config.EnemyPowerDefault);
}

TEST(BattlePerfomanceStatsTest, FramesFallIntoWholeMilliseconds) {
    // Halves round to even: 62.5 ms becomes 62 and 187.5 becomes 188. Both times are exact in
    // binary, so no float error tips them. Times above one second fall into the last bucket, 1000,
    // and negative or infinite ones into 0.
    const std::pair<float, int> cases[] = {
        {0.0625f, 62}, {0.1875f, 188}, {2.0f, 1000}, {-1.0f, 0}, {Math::Infinity, 0}};
    for (const auto& [seconds, bucket] : cases) {
        BattlePerfomanceStats stats;
        stats.RegisterFrame(seconds);
        EXPECT_EQ(stats.GetFrameMs(1), bucket);
    }

    BattlePerfomanceStats stats;
    // With no frames registered the rate is 0, which avoids dividing by zero time.
    EXPECT_EQ(stats.Fps(), 0);
    for (const float seconds : {0.01f, 0.01f, 0.03f}) {
        stats.RegisterFrame(seconds);
    }
    // The argument is the share of frames to cover. Of 10, 10 and 30 ms, half is reached at 10 and
    // 0.99 only at 30. The rate is 3 frames over 0.05 s, which is 60.
    EXPECT_EQ(stats.GetFrameMs(0.5f), 10);
    EXPECT_EQ(stats.GetFrameMs(0.99f), 30);
    EXPECT_FLOAT_EQ(stats.Fps(), 60);
}

}

}

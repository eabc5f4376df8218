/*
 * Drives a hero through a running battle, and once without one, and checks what its config, stats,
 * health and drops do to it. Most cases share one path: change the hero's config where the case
 * needs it, start the battle, act on the hero through the fixture, then read its health, the
 * battle statistics or a counting action. Config edits come before StartBattle, because the hero
 * exists and has run its init action by the time that call returns.
 */
#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/fixture/BattleTest.h"
#include "battle/fixture/CountingAction.h"
#include "battle/runtime/hero/BattleHeroConfig.h"
#include "battle/runtime/hero/HeroRigitbody.h"
#include "battle/runtime/spawning/EnemyPowerConfig.h"
#include "battle/units/effects/DropItemConfig.h"
#include "battle/units/unit/BonusesContainer.h"
#include "battle/units/unit/HeroStats.h"
#include "battle/units/unit/HeroStatsFromMeta.h"
#include "battle/units/unit/IUnitMove.h"
#include "battle/units/weapons/Weapon.h"
#include "engine/physics/Colliders.h"

namespace game {

namespace {

class HeroTest : public BattleTest {
protected:
    // Hands out a reference, so a case edits in place the same config from which the battle builds
    // its hero.
    static BattleHeroConfig& Config() { return *Battle::Config->BattleHero; }
};

TEST_F(HeroTest, RunsItsInitActionAndItsDeathActionOnce) {
    const auto init = New<CountingAction>();
    const auto death = New<CountingAction>();
    Config().InitAction = init;
    Config().OnDeathAction = death;
    StartBattle();
    EXPECT_EQ(init->Count, 1);
    EXPECT_EQ(init->LastOwner, &TheHero());
    EXPECT_EQ(TheHero().Health->Health, 100);

    Kill(TheHero());
    Step(2);
    EXPECT_EQ(death->Count, 1);
    EXPECT_FALSE(TheHero().HeroRigitbody->GetSceneObject().IsActiveInHierarchy());
}

TEST_F(HeroTest, ChoosesReviveActionsByTheEarlierRevives) {
    const auto first = New<CountingAction>();
    const auto later = New<CountingAction>();
    // Each condition is compared with the number of revives already made. The first revive sees 0
    // and runs the Equal entry; the second and third see 1 and 2 and run the Greater entry, so its
    // count equals the loop index.
    Config().Revives = {{{CompareOperator::Equal, 0}, first}, {{CompareOperator::Greater, 0}, later}};
    StartBattle();
    for (int revives = 0; revives < 3; ++revives) {
        Kill(TheHero());
        StepSeconds(1);
        ASSERT_TRUE(TheBattle().Revive());
        EXPECT_EQ(first->Count, 1);
        EXPECT_EQ(later->Count, revives);
        EXPECT_EQ(TheHero().Health->Health, 100);
        EXPECT_TRUE(TheHero().HeroRigitbody->GetSceneObject().IsActiveInHierarchy());
    }
}

TEST_F(HeroTest, FollowsChangesOfItsStats) {
    StartBattle();
    const Weapon& pistol = GivePistol();
    const float range = pistol.GetRange();
    HeroStats& stats = *TheHero().Stats;
    stats.AddPercent(HeroStatType::Speed, 100);
    stats.AddValue(HeroStatType::Health, 50);
    stats.AddValue(HeroStatType::Defence, 7);
    stats.AddValue(HeroStatType::AttackRange, 2);

    // The base speed of 5 plus 100 percent gives 10, and the base health of 100 plus 50 gives 150.
    EXPECT_EQ(TheHero().Move->Speed(), 10);
    EXPECT_EQ(TheHero().Health->MaxHealth(), 150);
    EXPECT_EQ(TheHero().Health->BaseDefence, 7);
    EXPECT_GT(pistol.GetRange(), range);
    // The hero changes its own copy of the stats; the config must keep its 100 or later heroes
    // would start stronger.
    EXPECT_EQ(Config().Stats->Health, 100);
}

TEST_F(HeroTest, CountsWhatItSuffersAndDodgesByItsStat) {
    StartBattle();
    Hit(TheHero(), 30);
    TheHero().Health->Heal(20);
    EXPECT_EQ(TheStats().HeroDamage, 30);
    EXPECT_EQ(TheStats().HeroReceivedHits, 1);
    // Health goes from 100 to 70 and back up to 90, but the statistic keeps the lowest ratio
    // reached.
    EXPECT_FLOAT_EQ(TheStats().HeroMinNormalizedHealth, 0.7f);

    // The two ends of the percentage make a random roll certain, so a hundred rolls must agree.
    for (const float dodge : {0.0f, 100.0f}) {
        TheHero().Stats->Dodge = dodge;
        for (int roll = 0; roll < 100; ++roll) {
            ASSERT_EQ(TheHero().Health->Dodge(), dodge > 0);
        }
    }
}

TEST_F(HeroTest, TakesItsStatsFromTheMetaGameWithoutABattleOrABody) {
    Battle::Config->EnemyPower()->DefenceMultiply = 2;
    const Ref<HeroStats> given = Config().GetStats();
    const Ref<Hero> hero = Config().CreateForStatCalculations(given.Get());
    given->Speed = 6;
    // The hero took a copy of the given stats, so the later change to 6 doesn't reach it.
    EXPECT_EQ(hero->Stats->Speed, 5);

    const auto bonuses = New<DamageAndDefenceBonusesFromMeta>();
    bonuses->Stats = New<HeroStatsFromMeta>();
    bonuses->Stats->Health = 400;
    bonuses->Stats->Defence = 3;
    hero->Init(*bonuses->Stats, bonuses.Get());
    EXPECT_EQ(hero->Health->MaxHealth(), 400);
    // The meta defence of 3 is doubled by DefenceMultiply.
    EXPECT_EQ(hero->Health->Defence(), 6);
    EXPECT_EQ(bonuses->Hero, hero);
    EXPECT_EQ(hero->Bonuses->DamageBonuses.size(), 1u);
    EXPECT_EQ(hero->Bonuses->DefenceBonuses.size(), 1u);
    EXPECT_FALSE(hero->IsCollectingDrops());
    // Nothing is asserted after this call: the case passes if a hero without a body gets through
    // it without an error.
    hero->ForceCollectInFlightDrops();
}

TEST_F(HeroTest, AppliesADropBeforeItTellsOfIt) {
    StartBattle();
    const auto item = New<DropItemConfig>();
    const auto action = New<CountingAction>();
    item->OnAddAction = action;
    std::vector<int> appliedWhenTold;
    TheHero().OnDropCollected.Add([&] { appliedWhenTold.push_back(action->Count); });
    TheHero().AddDrop(nullptr);
    TheHero().AddDrop(item);
    // One entry shows that the null drop raised no event, and its value of 1 that the item's
    // action had run before the listener was told. The reverse order would record 0.
    EXPECT_EQ(appliedWhenTold, std::vector{1});
}

TEST_F(HeroTest, IsToldFromOtherUnitsAndIsNotSpawnedLikeThem) {
    StartBattle();
    HeroRigitbody::IsHero isHero;
    EXPECT_TRUE(isHero.IsMet(*TheHero().Transform->GetCollider()));
    EXPECT_FALSE(isHero.IsMet(*SpawnEnemy({5, 0}).Transform->GetCollider()));
    EXPECT_THROW(Config().CreateUnit({}, {}), Error);
}

}

}

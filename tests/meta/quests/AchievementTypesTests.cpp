/*
 * Checks achievement types one by one, without a component or a profile: each test fills in a
 * record, hands it to GetChange and compares the returned change. Several classes serve both as
 * the configured goal and as the reported record, so the same fields act as a filter on one side
 * and as facts on the other. Where it matters, the tests also look at Change, which says how a
 * change is applied, and at IsEqual, which says whether two goals are the same.
 */
#include "battle/units/effects/DropItemConfig.h"
#include "meta/quests/achievements/BattleAchievements.h"
#include "meta/quests/achievements/CollectionAchievements.h"
#include "meta/quests/achievements/EquipmentAchievements.h"
#include "meta/quests/achievements/ModeAchievements.h"
#include "meta/quests/achievements/ProgressAchievements.h"
#include "meta/quests/achievements/SocialAchievements.h"
#include "meta/quests/achievements/WalletAchievements.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using namespace Achievements;

class AchievementTypesTest : public EngineTest {};

// Builds the report of a finished level; the class is the same one that a goal for any level uses.
CompleteMainLevel Level(LevelType type) {
    CompleteMainLevel record;
    record.LevelType = type;
    return record;
}

TEST_F(AchievementTypesTest, HardLevelTypesAlsoCountTheHarderKinds) {
    const CompleteMainHardLevel hard;
    const CompleteMainExtremelyHardLevel extreme;
    const CompleteMainLevel any;
    EXPECT_EQ(hard.GetChange(Level(LevelType::Common)), 0.0f);
    EXPECT_EQ(hard.GetChange(Level(LevelType::Boss)), 1.0f);
    // The harder kinds count for the easier goal but not the other way round: Hard is not enough
    // here, while a Boss level satisfies the hard goal above.
    EXPECT_EQ(extreme.GetChange(Level(LevelType::Hard)), 0.0f);
    EXPECT_EQ(extreme.GetChange(Level(LevelType::ExtremelyHard)), 1.0f);
    EXPECT_EQ(any.GetChange(Level(LevelType::Lore)), 1.0f);
}

TEST_F(AchievementTypesTest, KillFiltersDifferFromDropFiltersWhenEmpty) {
    GetKilled kills;
    kills.Class = EnemyClass::Elite;
    kills.Amount = 4;
    // With no Types set, every enemy class passes, and the change is the number killed, 4. Naming
    // only Boss then shuts the Elite record out.
    KillEnemies every;
    EXPECT_EQ(every.GetChange(kills), 4.0f);
    every.Types = {EnemyClass::Boss};
    EXPECT_EQ(every.GetChange(kills), 0.0f);

    auto coin = New<DropItemConfig>();
    PickedUpDrop picked;
    picked.Drop = coin;
    picked.Amount = 3;
    // An empty Drops list matches nothing, the opposite of an empty Types above, so a goal without
    // drops configured makes no progress.
    PickUpDrops none;
    EXPECT_EQ(none.GetChange(picked), 0.0f);
    none.Drops = {coin};
    EXPECT_EQ(none.GetChange(picked), 3.0f);
}

TEST_F(AchievementTypesTest, WinStrikeCountsUpAndALossResetsIt) {
    const WinStrike strike;
    WinStrike::Data win;
    win.Win = true;
    const WinStrike::Data loss;
    EXPECT_EQ(strike.Change(), AchievementValueChange::AddOrReset);
    EXPECT_EQ(strike.GetChange(win), 1.0f);
    // The minus one works only together with AddOrReset, which takes a negative change as a reset;
    // under a plain Add it would merely subtract.
    EXPECT_EQ(strike.GetChange(loss), -1.0f);
}

TEST_F(AchievementTypesTest, UltimateTypesCountOnlyTheSourcesTheyAreSetFor) {
    UseUltimateInSingleBattle::Data used;
    used.CountFromDrop = 2;
    used.CountFromCollectable = 1;
    used.BattleType = BattleType::Main;
    UseUltimate both;
    // Both sources add up, 2 + 1 = 3; with FromDrop off only the collectable one is left.
    EXPECT_EQ(both.GetChange(used), 3.0f);
    both.FromDrop = false;
    EXPECT_EQ(both.GetChange(used), 1.0f);
    DoNotUseUltimate never;
    // Only drops now break the goal. The two used from drops give 0, and once they are cleared the
    // goal gives 1 although a collectable was still used.
    never.FromCollectable = false;
    EXPECT_EQ(never.GetChange(used), 0.0f);
    used.CountFromDrop = 0;
    EXPECT_EQ(never.GetChange(used), 1.0f);
    // Nothing forbidden was used here either, but a Challenge battle does not count.
    used.BattleType = BattleType::Challenge;
    EXPECT_EQ(never.GetChange(used), 0.0f);
    const UseUltimateInSingleBattle single;
    EXPECT_FALSE(UseUltimate().IsEqual(&single));
}

TEST_F(AchievementTypesTest, EqualityComparesTheFieldsThatTheChangeReads) {
    PurchaseVip first;
    first.Id = 1;
    PurchaseVip second;
    second.Id = 2;
    EXPECT_FALSE(first.IsEqual(&second));
    // The record is a PurchaseVip too, so its Id has to match the goal's.
    EXPECT_EQ(first.GetChange(second), 0.0f);
    EXPECT_EQ(second.GetChange(second), 1.0f);

    CollectResources a;
    a.Resources = {"Keys", "Bolts"};
    CollectResources b;
    b.Resources = {"Bolts", "Keys"};
    // The order of the names does not matter, but the sets must match in full: a goal with only
    // one of the two is a different goal.
    EXPECT_TRUE(a.IsEqual(&b));
    b.Resources = {"Bolts"};
    EXPECT_FALSE(a.IsEqual(&b));
    const Login login;
    const ReturnNextDay returned;
    EXPECT_TRUE(Login().IsEqual(&login));
    // Neither class is given a field value here, so the class itself has to tell them apart.
    EXPECT_FALSE(Login().IsEqual(&returned));
}

TEST_F(AchievementTypesTest, RecordsCountByTheirOwnAmounts) {
    CollectedResource taken;
    taken.ResourceId = "Keys";
    // A negative count gives no progress and takes none away.
    taken.Count = -5;
    CollectResources keys;
    keys.Resources = {"Keys"};
    EXPECT_EQ(keys.GetChange(taken), 0.0f);
    taken.Count = 5;
    EXPECT_EQ(keys.GetChange(taken), 5.0f);

    OpenGacha opened;
    opened.Id = "Gold";
    opened.Amount = 10;
    // A goal without an Id accepts any, here Gold, and ten openings in one record count as ten.
    EXPECT_EQ(OpenGacha().GetChange(opened), 10.0f);

    EquipmentLevelUpgraded upgraded;
    upgraded.Class = EquipmentClass::Helmet;
    upgraded.Level = 4;
    // Without a RequiredLevel any level of the class counts. Set to 5, it refuses level 4 and
    // accepts level 5, and the change is 1 per upgrade, not the level.
    UpgradeEquipmentLevel anyLevel;
    anyLevel.Class = EquipmentClass::Helmet;
    EXPECT_EQ(anyLevel.GetChange(upgraded), 1.0f);
    anyLevel.RequiredLevel = 5;
    EXPECT_EQ(anyLevel.GetChange(upgraded), 0.0f);
    upgraded.Level = 5;
    EXPECT_EQ(anyLevel.GetChange(upgraded), 1.0f);
}

TEST_F(AchievementTypesTest, AchieveStatsOutsideItsTwoStatsIsAnError) {
    AchieveStats stats;
    // A value outside the enum must throw instead of passing as zero progress, which would hide a
    // broken configuration.
    stats.Type = static_cast<AchieveStats::StatType>(7);
    HeroRateStats record;
    EXPECT_ANY_THROW(stats.GetChange(record));
    stats.Type = AchieveStats::StatType::Health;
    record.CurrentHealth = 40;
    // The change is the record's current value itself, not a count of one.
    EXPECT_EQ(stats.GetChange(record), 40.0f);
}

TEST_F(AchievementTypesTest, TowerFloorsCountAtOrBeyondTheConfiguredFloor) {
    TowerFloorCompleted goal;
    goal.Stage = 2;
    goal.Floor = 3;
    struct Case {
        int Stage;
        int Floor;
        float Change;
    };
    // The stage decides first and the floor only breaks ties: with a goal of 2-3, 3-1 counts
    // despite its lower floor, and 1-9 does not despite its higher one.
    for (const Case c : {Case{2, 3, 1.0f}, Case{2, 7, 1.0f}, Case{3, 1, 1.0f}, Case{2, 2, 0.0f}, Case{1, 9, 0.0f}}) {
        TowerFloorCompleted reached;
        reached.Stage = c.Stage;
        reached.Floor = c.Floor;
        EXPECT_EQ(goal.GetChange(reached), c.Change) << c.Stage << "-" << c.Floor;
    }
}

TEST_F(AchievementTypesTest, ModeLevelsCountTheirOwnBattleTypeAndCompletionNeedsAWin) {
    LevelCompleted level;
    level.Type = BattleType::Zoo;
    EXPECT_EQ(ZooPlayLevel().GetChange(level), 1.0f);
    // The level is reported but not won: playing it counts already, completing it does not until
    // Win is set.
    EXPECT_EQ(ZooCompleteLevel().GetChange(level), 0.0f);
    EXPECT_EQ(GoldRushPlayLevel().GetChange(level), 0.0f);
    level.Win = true;
    EXPECT_EQ(ZooCompleteLevel().GetChange(level), 1.0f);
}

TEST_F(AchievementTypesTest, OwningAPetNeedsAtLeastOneCopy) {
    const HasPet any;
    CollectedPet none;
    EXPECT_EQ(any.GetChange(none), 0.0f);
    none.Amount = 1;
    EXPECT_EQ(any.GetChange(none), 1.0f);
    // Under Max the value is raised to the change and not summed, so repeated reports of an owned
    // pet do not pile up.
    EXPECT_EQ(any.Change(), AchievementValueChange::Max);
}

}
}

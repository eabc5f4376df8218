/*
 * Checks the arithmetic that turns a tower type's base stats and list of upgrade levels into the
 * stats, price and upgrade text for a level. Each list entry raises one kind of stat, so a getter
 * has to look back to the latest entry of its own kind and fall back to the base when there is
 * none. The tests use a small gun parsed from JSON, types without levels, and the flame tower
 * assets.
 */
#include "engine/reflect/Reflection.h"
#include "modes/tower_defence/towers/TurrholdTowerLevel.h"
#include "modes/tower_defence/towers/TurrholdTowerTypeConfig.h"
#include "support/EngineTest.h"

namespace game {
namespace {

class TurrholdTowerTypeConfigTest : public EngineTest {
protected:
    /// Base damage 5, range 3, 2 shots a second, burn 1 s; levels [Damage 10, Range 4, Damage 15], costs 10, 20, 30.
    static Ref<TurrholdTowerTypeConfig> Gun() {
        return Assets::Parse<TurrholdTowerTypeConfig>(R"({ "$type": "TurrholdTowerTypeConfig", "NameKey": "k",
            "BaseDamage": 5, "BaseRange": 3, "BaseFirerate": 2, "BaseBurnDuration": 1, "DamageStep": 2,
            "Levels": [
              { "UpgradeType": "Damage", "Damage": 10, "Cost": 10 },
              { "UpgradeType": "Range", "Range": 4, "Cost": 20, "EditorIndex": 1 },
              { "UpgradeType": "Damage", "Damage": 15, "Cost": 30, "EditorIndex": 2 }] })");
    }
};

// Level 1 is a range upgrade, so damage there is still level 0's 10. Past the list damage grows by
// DamageStep: level 4 is two beyond the last index, 15 + 2 * 2 = 19. Range and cost stay at their
// last values, 4 and 30, and level -1 reads as level 0.
TEST_F(TurrholdTowerTypeConfigTest, EachLevelTakesTheLastStatOfItsKindAndLevelsBeyondTheListAddTheStep) {
    const Ref<TurrholdTowerTypeConfig> gun = Gun();
    struct Case {
        int Level;
        float Damage;
        float Range;
        int Cost;
    };
    const std::vector<Case> cases = {
        {0, 10, 3, 10}, {1, 10, 4, 20}, {2, 15, 4, 30}, {3, 17, 4, 30}, {4, 19, 4, 30}, {-1, 10, 3, 10},
    };
    for (const Case& test : cases) {
        EXPECT_FLOAT_EQ(gun->GetDamage(test.Level), test.Damage) << "level " << test.Level;
        EXPECT_FLOAT_EQ(gun->GetRange(test.Level), test.Range) << "level " << test.Level;
        EXPECT_EQ(gun->GetCost(test.Level), test.Cost) << "level " << test.Level;
    }
    // The gun has no burn entry, so level 2 still burns for the base 1 s.
    EXPECT_FLOAT_EQ(gun->GetBurnDuration(2), 1.0f);
}

TEST_F(TurrholdTowerTypeConfigTest, FireRateIsTheInverseOfShotsASecond) {
    const Ref<TurrholdTowerTypeConfig> gun = Gun();
    EXPECT_FLOAT_EQ(gun->GetFirerate(0), 0.5f);
    gun->Levels.at(1)->UpgradeType = TurrholdUpgradeType::Firerate;
    gun->Levels.at(1)->Firerate = 4.0f;
    EXPECT_FLOAT_EQ(gun->GetFirerate(1), 0.25f);
    gun->Levels.at(1)->Firerate = 0.0f;
    EXPECT_FLOAT_EQ(gun->GetFirerate(1), 0.5f);
    gun->BaseFirerate = 0.0f;
    EXPECT_FLOAT_EQ(gun->GetFirerate(1), 0.0f);
}

// Current is the value before the upgrade and Delta what the upgrade adds. At level 5 the current
// value already holds two steps, 15 + 2 + 2 = 19, and the delta is one more step of 2.
TEST_F(TurrholdTowerTypeConfigTest, UpgradeInfoComparesWithTheLastLevelOfTheSameKind) {
    const Ref<TurrholdTowerTypeConfig> gun = Gun();
    struct Case {
        int Level;
        TurrholdUpgradeType Type;
        float Delta;
        float Current;
    };
    const std::vector<Case> cases = {
        {0, TurrholdUpgradeType::Damage, 5, 5},   // building: from the base damage
        {1, TurrholdUpgradeType::Range, 1, 3},    // the first range level: from the base range
        {2, TurrholdUpgradeType::Damage, 5, 10},  // from level 0's damage
        {3, TurrholdUpgradeType::Damage, 2, 15},  // beyond the list: the step
        {5, TurrholdUpgradeType::Damage, 2, 19},
    };
    for (const Case& test : cases) {
        const TurrholdUpgradeInfo info = gun->GetUpgradeInfo(test.Level);
        EXPECT_EQ(info.Type, test.Type) << "level " << test.Level;
        EXPECT_FLOAT_EQ(info.Delta, test.Delta) << "level " << test.Level;
        EXPECT_FLOAT_EQ(info.CurrentValue, test.Current) << "level " << test.Level;
    }
    // Without levels there is nothing to upgrade, so the answer is a Damage entry that adds zero.
    const TurrholdUpgradeInfo none = New<TurrholdTowerTypeConfig>()->GetUpgradeInfo(0);
    EXPECT_EQ(none.Type, TurrholdUpgradeType::Damage);
    EXPECT_FLOAT_EQ(none.Delta, 0.0f);
}

// With an empty list FindByType returns null, and the getters must cope with that: damage is the
// base 7 and the cost is 0 even for level 3.
TEST_F(TurrholdTowerTypeConfigTest, ATypeWithoutLevelsStandsOnItsBase) {
    const Ref<TurrholdTowerTypeConfig> bare = New<TurrholdTowerTypeConfig>();
    bare->BaseDamage = 7.0f;
    EXPECT_EQ(bare->FindByType(0, TurrholdUpgradeType::Damage), nullptr);
    EXPECT_FLOAT_EQ(bare->GetDamage(0), 7.0f);
    EXPECT_EQ(bare->GetCost(3), 0);
    EXPECT_EQ(bare->WeaponBaseInfo(), "UnitConfig не назначен");
}

TEST_F(TurrholdTowerTypeConfigTest, EditorLabelNamesTheLevel) {
    // The label counts from one, so the entry at index 1 reads as 2.
    EXPECT_EQ(Gun()->Levels.at(1)->EditorLabel(), "Ур.2  Range 4  Cost: 20");
}

TEST_F(TurrholdTowerTypeConfigTest, TheStrongerFlameTowersSellLongerBurns) {
    for (const char* name : {"Turrhold/Towers/Flame2", "Turrhold/Towers/Flame3"}) {
        const Ref<TurrholdTowerTypeConfig> flame = Assets::Require<TurrholdTowerTypeConfig>(name);
        const TurrholdUpgradeInfo upgrade = flame->GetUpgradeInfo(1);
        EXPECT_EQ(upgrade.Type, TurrholdUpgradeType::BurnDuration) << name;
        EXPECT_FLOAT_EQ(upgrade.CurrentValue, flame->BaseBurnDuration) << name;
        EXPECT_GT(upgrade.Delta, 0.0f) << name;
        EXPECT_FLOAT_EQ(flame->GetBurnDuration(0), flame->BaseBurnDuration) << name;
        // Level 2 still has the burn bought at level 1, so its own entry must not change the burn
        // duration.
        EXPECT_FLOAT_EQ(flame->GetBurnDuration(2), flame->BaseBurnDuration + upgrade.Delta) << name;
    }
}

}
}

/*
 * Checks how items, class levels and skins add up to the hero's stats record, and how power is
 * worked out from that record. Tests change the equipment, let it recalculate or ask for it, and
 * read the totals next to the parts that come from items and from slots. Recalculation replaces
 * the record, so the current one has to be fetched again through Stats().
 */
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/spawning/EnemyPowerConfig.h"
#include "meta/heroes/EquipmentFixture.h"
#include "meta/heroes/HeroStatsExtensions.h"
#include "meta/profile/Game.h"
#include "meta/profile/GameConfig.h"

namespace game {
namespace {

/// The equipment fixture with an enemy table whose power coefficient is 2 with a defence weight of 1.5.
class HeroStatsTest : public EquipmentFixture {
protected:
    HeroStatsTest() {
        Ref<EnemyPowerConfig> table = New<EnemyPowerConfig>();
        // Both ends of the table carry the same coefficient, so the expected power does not depend
        // on the level looked up between them.
        table->PowerThresholds = {{.Level = 0, .PowerCoeff = 2}, {.Level = 100, .PowerCoeff = 2}};
        table->DefenceMultiply = 1.5F;
        // The battle config is global; the table is swapped in for one test and the destructor
        // restores the old one.
        _previousTable = Game::Config()->Battle->EnemyPowerConfig;
        Game::Config()->Battle->EnemyPowerConfig = table;
    }

    ~HeroStatsTest() override { Game::Config()->Battle->EnemyPowerConfig = _previousTable; }

private:
    Ref<EnemyPowerConfig> _previousTable;
};

TEST_F(HeroStatsTest, WithNothingTheHeroHasOneHealthAndItsPower) {
    Equip().RecalculateStats(false);
    EXPECT_EQ(Equip().Stats()->Health, 1);
    EXPECT_EQ(Equip().Stats()->Attack, 0);
    // One health and no attack give 2 × (0.5 × 0 + 1) = 2.
    EXPECT_EQ(Equip().Stats()->Power, 2);
    EXPECT_EQ(Equip().Stats()->PowerEquipped, 0);
}

TEST_F(HeroStatsTest, AWornItemAddsItsClassLevelAndAnItemInTheBagOnlyItsOwnValue) {
    const Ref<EquipmentItem> sword = Built(Sword, 1, 0);
    const Ref<EquipmentItem> axe = Built(Axe, 2, 0);
    Equip().EquipItem(*sword, 0);  // Class level 0: the slot adds nothing yet.

    const HeroStatsFromMeta& stats = *Equip().Stats();
    EXPECT_EQ(stats.Attack, 50);  // 20 worn + 30 in the bag.
    EXPECT_EQ(stats.AtkFromInventar, 50);
    EXPECT_EQ(stats.AtkFromSlots, 0);
    EXPECT_EQ(Equip().GetItemStatValue(axe.Get(), false), 30);
    // The axe's 30 beats the 20 of the worn sword, which also makes it the best candidate below.
    EXPECT_TRUE(Equip().IsBetterThenEquipped(axe.Get()));
    EXPECT_EQ(Equip().GetBestItemBetterThenEquipped(), axe);
}

TEST_F(HeroStatsTest, ClassLevelsAddToTheWornItemAndThePowerFollowsTheFormula) {
    PlayerProfileContainer::StartConfig start;
    start.Items = {{.Item = Sword, .Slot = 0}, {.Item = Helmet, .Slot = 1}};
    // Start items come in through the initial save, so this needs a new profile rather than the
    // fixture's own, loaded before the game starts.
    const Ref<PlayerProfile> fresh =
        New<PlayerProfile>("Local", start.GetInitSave(), ProfileConfigs{Resources, Catalogue});
    fresh->Load();
    fresh->GameStart();

    const HeroStatsFromMeta& stats = *fresh->Equip().Stats();
    EXPECT_EQ(stats.Attack, 13);  // 10 of its own and 3 of class level 1.
    EXPECT_EQ(stats.AtkFromSlots, 3);
    EXPECT_EQ(stats.Health, 40);  // 40.7 truncated; the parts keep the fraction.
    EXPECT_FLOAT_EQ(stats.HPFromInventar, 40.7F);
    EXPECT_EQ(stats.Power, 93);             // 2 × ((0.5 × 13 + 40) + 1.5 × 0)
    EXPECT_EQ(stats.PowerEquipped, 3);      // 2 × (0.5 × 3)
    // The parts need not add up to the total: 3 + 91 is 94 against 93, because the total uses the
    // truncated 40 health and this part uses 40.7.
    EXPECT_EQ(stats.PowerNotEquipped, 91);  // 2 × (0.5 × 10 + 40.7), truncated
}

TEST_F(HeroStatsTest, SkinsAddTheirBonusEvenToAnItemThatIsStillParts) {
    Sword->Skins = {{.AddStatValue = 5}, {.AddStatValue = 7}};
    const Ref<EquipmentItem> parts = Equip().AddEquipment(Sword, 1);
    parts->Skins = {1, 9};
    // Index 1 gives 7, and index 9 lies past the two skins and adds nothing. The first skin's 5
    // joins only once the item has rank 0, which makes 12.
    EXPECT_EQ(HeroStatsExtensions::GetSkinsStatBonus(*parts), 7);
    parts->Rank = 0;
    EXPECT_EQ(HeroStatsExtensions::GetSkinsStatBonus(*parts), 12);
    Equip().RecalculateStats(false);
    EXPECT_EQ(Equip().Stats()->AtkFromInventar, 22);  // 10 of its own and 12 of its skins.
}

TEST_F(HeroStatsTest, AnEarlierRecordIsNotChangedByARecalculation) {
    // Holding the reference keeps the old record alive, so a recalculation that wrote into it
    // would show up here.
    const Ref<HeroStatsFromMeta> earlier = Equip().Stats();
    Built(Sword, 2, 0);
    Equip().RecalculateStats(false);
    EXPECT_NE(Equip().Stats(), earlier);
    EXPECT_EQ(earlier->Attack, 0);
}

TEST_F(HeroStatsTest, ModesGrowTheirCoefficientByALimitedStep) {
    Catalogue->MaxModesPowerIncrease = 0.2F;
    EXPECT_FLOAT_EQ(Equip().GetModePowerCoeff(0.5F), 1.2F);
    EXPECT_FLOAT_EQ(Equip().GetModePowerCoeff(3), 2);
}

}
}

/*
 * Spawns statistics blocks from JSON and compares their visible texts with the battle's record.
 * The constructor starts the battle first, because Record reaches into it, and a test fills the
 * record before it spawns the block that should show it.
 */
#include "battle/runtime/hud/BattleStatistics.h"
#include "battle/runtime/hud/HudTest.h"
#include "battle/runtime/hud/SingleStat.h"
#include "battle/units/weapons/WeaponConfig.h"

namespace game {
namespace {

class StatsBlockTest : public HudTest {
protected:
    StatsBlockTest() { StartBattle(); }

    static BattleStatistics& Record() { return *TheStats().Statistics; }

    static Handle<SceneObject> Block(const std::string& fields) {
        return Spawn(R"({"Template": "UI/Battle/StatsBlock", "StatsBlock": {"Name": "stats.hits", )" + fields + "}}");
    }
};

TEST_F(StatsBlockTest, AListSharesOutItsTotalAndSkipsOtherFields) {
    const std::string stats = R"("Stats": ["BurningDamage", "CollectedGold", "Nonsense", "MinesDamage"])";
    EXPECT_EQ(Texts(*Block(stats)), "Hits|Total|0|Burning|0|(0.0%)|Mines|0|(0.0%)");

    Record().BurningDamage = 30.0f;
    Record().MinesDamage = 10.0f;
    Record().CollectedGold = 1500;
    const Handle<SceneObject> block = Block(stats);
    EXPECT_EQ(Texts(*block), "Hits|Total|40|Burning|30|(75.0%)|Mines|10|(25.0%)");
    // The bar is measured against the largest entry and the percentage against the total: 10 of 30
    // is a third, 10 of 40 is 25%.
    EXPECT_FLOAT_EQ(block->GetComponentsInChildren<SingleStatWithProgress>()[1]->Progress->Value(), 1.0f / 3.0f);
    EXPECT_EQ(Texts(*Block(stats + R"(, "DataType": "Integer")")), "Hits|Total|1.5K|Drops|1.5K|(100.0%)");
}

TEST_F(StatsBlockTest, WeaponsShareTheirTotalWithUnattributedDamage) {
    Record().WeaponDamage = 60.0f;
    EXPECT_EQ(Texts(*Block(R"("IsWeaponStats": true)")), "Hits|Total|60");
    Record().WeaponDamageByConfig[Assets::Require<WeaponConfig>("Tests/Battle/Pistol")] = 20.0f;
    // Damage without a weapon config adds to the total but gets no row: 60 + 20 = 80, of which the
    // pistol has 20.
    EXPECT_EQ(Texts(*Block(R"("IsWeaponStats": true)")), "Hits|Total|80|Pistol|20|(25.0%)");
}

}
}

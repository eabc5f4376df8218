/*
 * Checks how drop rules turn rewards into DropItemConfig objects and when a random drop rule
 * counts as valid. The fixture installs a battle configuration for the rules to copy from, a test
 * calls GetDrop, and RewardOf digs the carried reward out of the item's on-add action.
 */
#include "battle/behaviours/vocabulary/UnitActionList.h"
#include "battle/behaviours/vocabulary/hero/RewardActions.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/units/effects/DropItemConfig.h"
#include "meta/rewards/generators/RandomRewardConfig.h"
#include "meta/rewards/generators/RewardDrops.h"
#include "meta/rewards/kinds/GoldReward.h"
#include "meta/rewards/resources/IIdleHoursToAmountConverter.h"
#include "meta/rewards/resources/MetaResourceConfig.h"
#include "support/EngineTest.h"

namespace game {
namespace {

/// Over the game's own battle configuration, whose reward drop item the rules copy.
class RewardDropTest : public EngineTest {
protected:
    RewardDropTest() {
        const Ref<BattleConfig> config = Assets::Require<BattleConfig>("Tests/Battle/Config");
        // The reward drop item is pointed at the gold one, so the rules have an item to copy. This
        // must be in place before a test calls GetDrop.
        config->Drop.Reward = config->Drop.Gold;
        Battle::SetConfig(config);
    }
    // The configuration is shared beyond the fixture, so it is taken back for whatever runs next.
    ~RewardDropTest() override { Battle::SetConfig(nullptr); }

    /// The reward that collecting the drop adds.
    static Ref<IDroppedReward> RewardOf(const DropItemConfig& item) {
        // Gives null when the item has no AddReward action, which is why the loop below asserts
        // before it reads the amount.
        const auto add = UnitActionExtension::GetAction<HeroActions::AddReward>(item.OnAddAction);
        return add ? add->Reward : nullptr;
    }
};

TEST_F(RewardDropTest, ResourceListDropsSingleUnits) {
    auto tickets = New<MetaResourceConfig>();
    tickets->SetAssetPath("Resources/Tickets");
    DropListResourceWithAmount rule;
    rule.Items = {{tickets, 3}};
    const auto drops = rule.GetDrop();
    ASSERT_EQ(drops.size(), 3u);
    for (const Ref<DropItemConfig>& drop : drops) {
        ASSERT_TRUE(RewardOf(*drop));
        EXPECT_EQ(RewardOf(*drop)->AmountDrop(), 1);
    }
}

TEST_F(RewardDropTest, RewardDropCarriesItsRewardAndAutoCollectChance) {
    DropReward rule;
    rule.Reward = New<GoldReward>(40);
    rule.AutoCollectAtWaveEndProbability = 25;
    const auto drops = rule.GetDrop();
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops.front()->AutoCollectAtWaveEndProbability, 25);
    // The 40 gold stay together in one drop that carries the very reward of the rule, unlike the
    // resource list, which splits 3 tickets into three drops.
    EXPECT_EQ(RewardOf(*drops.front()), rule.Reward);
}

struct TwoDraws final : IIdleHoursToAmountConverter {
    int GetAmountFromHours(float) override { return 2; }
};

TEST_F(RewardDropTest, RandomDropIsCheckedForItsTable) {
    DropRandomReward rule;
    EXPECT_EQ(rule.Validate(), "Set random config");
    rule.RandomReward = New<RandomRewardConfig>();
    EXPECT_EQ(rule.Validate(), std::nullopt);
    // Idle hours need a converter on the table, so the same rule turns invalid here and valid
    // again once one is set.
    rule.InIdleHours = true;
    EXPECT_EQ(rule.Validate(), "Random config can't use with InIdleHours enabled");
    rule.RandomReward->IdleHoursToAmountConverter = New<TwoDraws>();
    EXPECT_EQ(rule.Validate(), std::nullopt);
}

}
}

/*
 * Checks that merging a reward list turns several rewards of one item config into a single reward
 * and moves the item rewards ahead of the rest.
 */
#include "meta/heroes/EquipmentItemConfig.h"
#include "meta/heroes/screens/DowngradeItemUI.h"
#include "meta/rewards/kinds/EquipmentItemRewards.h"
#include "meta/rewards/kinds/GoldReward.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using DowngradeTest = EngineTest;

TEST_F(DowngradeTest, CopiesOfOneItemBecomeOneRewardInFrontOfTheOthers) {
    const Ref<EquipmentItemConfig> a = New<EquipmentItemConfig>();
    const Ref<EquipmentItemConfig> b = New<EquipmentItemConfig>();
    const Ref<IReward> gold = New<GoldReward>(10);
    std::vector<Ref<IReward>> rewards = {EquipmentItemReward::Make(a, 3), gold, EquipmentItemReward::Make(a, 5),
                                         EquipmentItemReward::Make(b, 1)};

    DowngradeItemUI::MergeEquipmentItems(rewards);

    // Four rewards become three: the two of the first config merge, items keep the order of their
    // first appearance, and the gold moves from second place to last.
    ASSERT_EQ(rewards.size(), 3U);
    const auto* first = dynamic_cast<const EquipmentItemReward*>(rewards[0].Get());
    const auto* second = dynamic_cast<const EquipmentItemReward*>(rewards[1].Get());
    // The casts give null for another kind of reward, so this must stop the test before they are
    // read.
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->Config(), a);
    EXPECT_EQ(first->GetAmount(), 2);  // Counted, not added up.
    EXPECT_EQ(second->Config(), b);
    EXPECT_EQ(second->GetAmount(), 1);
    EXPECT_EQ(rewards[2], gold);
}

}
}

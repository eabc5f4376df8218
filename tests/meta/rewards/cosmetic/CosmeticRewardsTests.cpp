#include "meta/quests/AchievementConfig.h"
#include "meta/rewards/cosmetic/CosmeticRewards.h"
#include "meta/rewards/cosmetic/MiningToolReward.h"
#include "presentation/localisation/Localization.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using CosmeticRewardTest = EngineTest;

Ref<MiningToolReward> Tools(MiningToolType type, int amount) {
    auto tools = New<MiningToolReward>();
    tools->ToolType = type;
    tools->SetAmount(amount);
    return tools;
}

TEST_F(CosmeticRewardTest, MiningToolsAreNamedByTheirToolAndMergeWithTheSameTool) {
    const Ref<MiningToolReward> drills = Tools(MiningToolType::Drill, 3);
    EXPECT_EQ(drills->Id(), "MiningDrill");
    EXPECT_EQ(drills->AmountUI(), "3");
    EXPECT_TRUE(drills->Merge(*Tools(MiningToolType::Drill, 2)));
    EXPECT_EQ(drills->Amount(), 5);
    EXPECT_FALSE(drills->Merge(*Tools(MiningToolType::Shovel, 2)));
    EXPECT_EQ(drills->WithAmount(9)->Amount(), 9);
    EXPECT_EQ(drills->Amount(), 5);
}

TEST_F(CosmeticRewardTest, OneOffRewardsCountOneAndRefuseOtherAmounts) {
    const std::vector<Ref<IReward>> rewards = {New<FrameReward>(), New<AvatarReward>(), New<VipReward>(),
                                               New<MiningVipReward>()};
    for (const Ref<IReward>& reward : rewards) {
        EXPECT_EQ(reward->Amount(), 1) << reward->Id();
        EXPECT_EQ(reward->AmountUI(), "") << reward->Id();
        EXPECT_EQ(reward->Rarity(), Rarity::Epic) << reward->Id();
        EXPECT_EQ(reward->SortingOrder(), 0) << reward->Id();
        EXPECT_EQ(reward->WithAmount(1)->Amount(), 1);
    }
    EXPECT_EQ(rewards[0]->WithAmount(3)->Amount(), 1);
    EXPECT_TRUE(TakeError("WithAmount(3) ignored for Frame: this reward does not support a custom amount"));
}

TEST_F(CosmeticRewardTest, FrameWithoutAnAchievementShowsNoTexts) {
    Localization::LoadAtOnce();
    FrameReward frame;
    EXPECT_EQ(frame.Caption(), "");
    EXPECT_EQ(frame.Description(), "");
    frame.Achievement = New<AchievementConfig>();
    frame.Achievement->DescriptionKey = "Win {0} battles";
    frame.Achievement->DescriptionParams = {"10"};
    EXPECT_EQ(frame.Description(), "Win 10 battles");
}

}
}

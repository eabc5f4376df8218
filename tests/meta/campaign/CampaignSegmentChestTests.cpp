#include "engine/assets/Assets.h"
#include "meta/menu/MainMenuBattleConfig.h"
#include "meta/rewards/IReward.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using CampaignSegmentChestTest = EngineTest;

/// The chest that ends a map pays the first level of the next one, generated maps as well as designed ones.
TEST_F(CampaignSegmentChestTest, EveryMapAfterTheFirstOpensWithAFilledChest) {
    const auto& map = *Assets::Require<MainMenuBattleConfig>("MainMenuBattleConfig");
    int maps = 0;
    for (int level = 2; level <= 100; ++level) {
        const MainMenuBattleConfig::Segment segment = map.GetSegmentFor(level);
        if (segment.FirstLevel != level) {
            continue;
        }
        ++maps;
        const auto found = segment.Rewards.find(level);
        ASSERT_NE(found, segment.Rewards.end()) << level;
        EXPECT_TRUE(found->second) << "the map that starts at level " << level << " has an empty chest";
    }
    EXPECT_GE(maps, 10);
}

}
}

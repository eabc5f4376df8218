/*
 * Checks how far overlapping health bars must rise so that none covers another. The function takes
 * the rectangles and gives back one rise per bar in the order of the input, whatever order it
 * stacks them in.
 */
#include "modes/virus_lab/ui/hud/VirusLabEnemyHud.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(VirusLabEnemyHudTest, BarsOfEnemiesStandingCloseStackAboveTheLowest) {
    struct Case {
        const char* name;
        std::vector<Rect> bars;
        std::vector<float> rises;
    };
    // Bars are 2 wide and 0.4 high; the gap between stacked ones is 0.1.
    const Case cases[] = {
        {"apart, none moves", {{0, 0, 2, 0.4f}, {3, 0.2f, 2, 0.4f}}, {0, 0}},
        {"the one behind climbs over the lowest", {{0.5f, 0.2f, 2, 0.4f}, {0, 0, 2, 0.4f}}, {0.3f, 0}},
        {"three in a crowd make a pile",
         {{0, 0, 2, 0.4f}, {0.2f, 0.1f, 2, 0.4f}, {0.4f, 0.05f, 2, 0.4f}},
         {0, 0.9f, 0.45f}},
        {"a bar climbs past a second it then meets",
         {{0, 0, 2, 0.4f}, {2.5f, 0.2f, 2, 0.4f}, {1, 0.3f, 2, 0.4f}},
         {0, 0, 0.4f}},
    };
    // In the pile the third bar is the second lowest, so it goes to 0.4 + 0.1 = 0.5, a rise of
    // 0.45; the second then goes to 1.0, a rise of 0.9. In the last case 0.5 would still hit the
    // bar at 0.2, so the climb goes on to 0.6 + 0.1 = 0.7.
    for (const Case& each : cases) {
        const std::vector<float> rises = VirusLabEnemyHud::StackRises(each.bars, 0.1f);
        ASSERT_EQ(rises.size(), each.rises.size()) << each.name;
        for (size_t i = 0; i < rises.size(); ++i) {
            EXPECT_NEAR(rises[i], each.rises[i], 1e-5f) << each.name << ", bar " << i;
        }
    }
}

}
}

/*
 * Checks how far a bubble must move down to stay below the screen's top and below the counters it
 * overlaps sideways.
 */
#include "presentation/widgets/BubbleKeepOut.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(BubbleKeepOutTest, ABubbleStaysUnderTheScreensTopAndTheCountersAlongIt) {
    struct Case {
        const char* name;
        Rect panel;
        float shift;
    };
    // The screen's top is at 1920; a counter from 600 to 900 across ends 130 below it; 10 apart is kept.
    const std::vector<Rect> counters = {{600, 1790, 300, 130}};
    // The third panel spans 500 to 700 and so meets the counter. Its top of 1800 must drop to 1790
    // - 10 = 1780, hence -20.
    const Case cases[] = {
        {"under everything stays", {100, 1500, 400, 100}, 0.0f},
        {"past the top comes down", {100, 1850, 400, 100}, -40.0f},
        {"under the counter comes below it", {500, 1700, 200, 100}, -20.0f},
        {"beside the counter only keeps under the top", {100, 1750, 400, 100}, 0.0f},
        {"above the screen comes down below the counter", {700, 2000, 100, 50}, -270.0f},
    };
    for (const Case& each : cases) {
        EXPECT_FLOAT_EQ(BubbleKeepOut::ShiftBelow(each.panel, counters, 1920.0f, 10.0f), each.shift) << each.name;
    }
}

}
}

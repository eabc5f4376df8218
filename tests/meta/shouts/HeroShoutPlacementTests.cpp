#include "meta/shouts/HeroShoutController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

/// A phone-shaped screen 1080 pixels wide, with a left column of buttons ending at 144 and a right one starting at
/// 924, both from 900 to 1300 pixels up; a bubble's speech box 720 wide stands from 1000 to 1240.
constexpr float ScreenWidth = 1080.0f;
constexpr float Margin = 16.0f;
const Rect LeftButton{20.0f, 1100.0f, 124.0f, 128.0f};
const Rect RightButton{924.0f, 1100.0f, 124.0f, 128.0f};
const Rect LowRightButton{924.0f, 300.0f, 124.0f, 128.0f};

Rect Box(float left, float width = 720.0f) {
    return {left, 1000.0f, width, 240.0f};
}

}

TEST(HeroShoutPlacement, TheSpeechBoxSlidesBetweenTheButtonsAtItsHeight) {
    struct Case {
        std::string Name;
        Rect Box;
        std::vector<Rect> Buttons;
        float Shift;
    };
    const std::vector<Case> cases = {
        {"clear of both stays", Box(180.0f), {LeftButton, RightButton}, 0.0f},
        {"over the right column moves left of it", Box(300.0f), {LeftButton, RightButton}, 908.0f - 1020.0f},
        {"over the left column moves right of it", Box(100.0f), {LeftButton, RightButton}, 160.0f - 100.0f},
        {"a button below it leaves it be", Box(300.0f), {LowRightButton}, 0.0f},
        {"without buttons it keeps off the screen's edge", Box(400.0f), {}, 1064.0f - 1120.0f},
        {"too wide for the room stands in its middle", Box(0.0f, 800.0f), {LeftButton, RightButton}, 534.0f - 400.0f},
    };
    for (const Case& test : cases) {
        EXPECT_FLOAT_EQ(HeroShoutController::ShiftBetween(test.Box, test.Buttons, ScreenWidth, Margin), test.Shift)
            << test.Name;
    }
}

}

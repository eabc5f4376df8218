#include "engine/input/InputFeed.h"
#include "meta/menu/GamepadNavigation.h"
#include "support/EngineTest.h"

namespace game {

namespace {

class GamepadNavigationTest : public EngineTest {};

}

TEST_F(GamepadNavigationTest, AStickReadsAsOneAxisAndATieGoesToTheVertical) {
    struct Case {
        Vector2 Stick;
        Vector2 Expected;
    };
    InputFeed::SetGamepadPresent(true);
    for (const Case c : {Case{{0.6f, 0.6f}, {0, 1}}, Case{{-0.7f, 0.2f}, {-1, 0}}, Case{{0.3f, 0.3f}, {0, 0}},
                         Case{{0.1f, -0.9f}, {0, -1}}}) {
        InputFeed::SetGamepadStick(GamepadStick::Left, c.Stick);
        RunFrames();
        const Vector2 read = GamepadNavigation::ReadDirection();
        EXPECT_EQ(read.X, c.Expected.X) << c.Stick.X << ", " << c.Stick.Y;
        EXPECT_EQ(read.Y, c.Expected.Y) << c.Stick.X << ", " << c.Stick.Y;
    }
}

TEST_F(GamepadNavigationTest, AMovePrefersWhatLiesAheadAndNearTheLineOfTheMove) {
    const Vector2 right = {1, 0};
    EXPECT_FLOAT_EQ(GamepadNavigation::DirectionScore({}, {100, 20}, right), 140.0f);
    EXPECT_FLOAT_EQ(GamepadNavigation::DirectionScore({}, {50, 60}, right), 170.0f);
    EXPECT_LT(GamepadNavigation::DirectionScore({}, {0.5f, 0}, right), 0.0f) << "half a pixel ahead is not ahead";
    EXPECT_LT(GamepadNavigation::DirectionScore({}, {-80, 0}, right), 0.0f);
}

}

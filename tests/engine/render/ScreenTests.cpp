/*
 * Checks that the screen is a half-open rectangle of 540 by 960: zero lies inside on both axes,
 * while x = 540 or y = 960 already lies outside.
 */
#include "engine/render/Screen.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using ScreenTest = EngineTest;

TEST_F(ScreenTest, ContainsTheCornerButNotTheFarEdges) {
    ASSERT_EQ(Screen::Size(), (Vector2{540, 960}));
    EXPECT_TRUE(Screen::Contains({0.0f, 0.0f}));
    EXPECT_TRUE(Screen::Contains({539.5f, 959.5f}));
    EXPECT_FALSE(Screen::Contains({540.0f, 10.0f}));
    EXPECT_FALSE(Screen::Contains({10.0f, 960.0f}));
    EXPECT_FALSE(Screen::Contains({-0.5f, 10.0f}));
    EXPECT_FALSE(Screen::Contains({10.0f, -0.5f}));
}

}
}

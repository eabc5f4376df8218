/*
 * Checks the arithmetic behind the path line and the blinking bag through static functions,
 * without a scene. The line is built from the destination back to the hero, and its alpha keys
 * follow the same direction, so the last key is the hero's end.
 */
#include "modes/virus_lab/ui/hud/VirusLabInventoryUI.h"
#include "modes/virus_lab/ui/hud/VirusLabPathUI.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(VirusLabPathUITest, TheLineRunsFromTheDestinationAndMarksWhereTheFadeEnds) {
    // The hero at (0, 0), then (0, 1) and the destination (0, 5).
    const std::vector<Vector2> path = {{0, 0}, {0, 1}, {0, 5}};
    // The hero's end comes last, and an extra point is put in where the fade starts, 2 units along
    // the path from the hero.
    const std::vector<Vector2> line = VirusLabPathUI::BuildLinePoints(path, 2.0f);
    ASSERT_EQ(line.size(), 4u);
    EXPECT_EQ(line.front().Y, 5.0f);
    EXPECT_FLOAT_EQ(line[1].Y, 2.0f) << "two units from the hero, on the second segment";
    EXPECT_EQ(line[2].Y, 1.0f);
    EXPECT_EQ(line.back().Y, 0.0f);
    EXPECT_EQ(VirusLabPathUI::BuildLinePoints({{0, 0}, {0, 1.5f}}, 2.0f).size(), 2u) << "shorter than the fade";
}

TEST(VirusLabPathUITest, AShortPathFadesFromWhatItsLengthAllows) {
    // The middle key sits where the fade starts: (5 - 2) / 5 = 0.6 of the way from the
    // destination.
    const auto longKeys = VirusLabPathUI::BuildAlphaKeys(5.0f, 2.0f, 1.0f);
    ASSERT_EQ(longKeys.size(), 3u);
    EXPECT_FLOAT_EQ(longKeys[1].Time, 0.6f);
    EXPECT_EQ(longKeys[2].Alpha, 0.0f);
    const auto shortKeys = VirusLabPathUI::BuildAlphaKeys(1.0f, 2.0f, 0.8f);
    EXPECT_FLOAT_EQ(shortKeys[0].Alpha, 0.4f) << "half the fade distance, half the alpha";
    // A fade distance of zero must not be divided by; the alpha then stays whole to the end.
    const auto noFade = VirusLabPathUI::BuildAlphaKeys(1.0f, 0.0f, 0.8f);
    EXPECT_FLOAT_EQ(noFade[2].Alpha, 0.8f);
}

TEST(VirusLabPathUITest, AFullBagBlinksBetweenItsTwoColours) {
    const Color min{0.5f, 0.0f, 0.0f, 1.0f};
    const Color max{1.0f, 0.3f, 0.3f, 1.0f};
    EXPECT_FLOAT_EQ(VirusLabInventoryUI::BlinkColor(min, max, 4.0f, 0.0f).R, 0.75f) << "sin 0 is the middle";
    // At speed 4 the sine's argument is 4 * pi / 8 = pi / 2, where the colour reaches its maximum.
    const float peak = 3.14159265f / 8.0f;
    EXPECT_NEAR(VirusLabInventoryUI::BlinkColor(min, max, 4.0f, peak).R, 1.0f, 1e-5f);
}

}
}

/*
 * Checks the two corrections that keep a dialog panel readable: one brings its horizontal span
 * back into the view, the other moves it sideways off the buttons. Both are static and return a
 * signed shift, negative to the left, so tables of plain numbers are enough and no scene is
 * needed.
 */
#include "modes/virus_lab/ui/hud/VirusLabDialogBubbleUI.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(VirusLabDialogBubbleUITest, APanelPastAnEdgeSlidesBackIntoTheView) {
    struct Case {
        const char* name;
        float left;
        float right;
        float shift;
    };
    // The view runs from -4.5 to 4.5.
    const Case cases[] = {
        {"inside stays", -2.0f, 2.0f, 0.0f},
        {"past the left edge", -5.5f, -1.5f, 1.0f},
        {"past the right edge", 3.0f, 6.0f, -1.5f},
        {"wider than the view keeps its left edge in", -6.0f, 6.0f, 1.5f},
    };
    // When both edges stick out the left one wins: -4.5 - (-6) = 1.5, although the right edge then
    // ends at 7.5.
    for (const Case& each : cases) {
        EXPECT_FLOAT_EQ(VirusLabDialogBubbleUI::ShiftIntoView(each.left, each.right, -4.5f, 4.5f), each.shift)
            << each.name;
    }
}

TEST(VirusLabDialogBubbleUITest, APanelSlidesClearOfTheButtonsAtTheScreensEdges) {
    struct Case {
        const char* name;
        Rect panel;
        float shift;
    };
    // Two buttons stacked at the right edge, from 900 to 1000 across, and one at the left edge; 10 apart is kept.
    const std::vector<Rect> buttons = {{900, 1500, 100, 100}, {900, 1300, 100, 100}, {0, 1500, 100, 100}};
    const Case cases[] = {
        {"clear stays", {300, 1500, 400, 100}, 0.0f},
        {"under the upper right one slides left", {600, 1550, 400, 100}, -110.0f},
        {"within the margin slides too", {400, 1200, 495, 95}, -5.0f},
        {"under the left one slides right", {50, 1520, 300, 60}, 60.0f},
        {"below them all stays", {600, 1000, 400, 100}, 0.0f},
    };
    // A button counts only when its height range, widened by the margin, meets the panel's. The
    // third panel's top at 1295 lies past 1300 - 10, so its right edge moves from 895 to 900 - 10
    // = 890.
    for (const Case& each : cases) {
        EXPECT_FLOAT_EQ(VirusLabDialogBubbleUI::ShiftClearOf(each.panel, buttons, 10.0f), each.shift) << each.name;
    }
}

}
}

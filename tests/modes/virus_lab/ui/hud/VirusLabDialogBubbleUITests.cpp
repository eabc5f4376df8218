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
    for (const Case& each : cases) {
        EXPECT_FLOAT_EQ(VirusLabDialogBubbleUI::ShiftIntoView(each.left, each.right, -4.5f, 4.5f), each.shift)
            << each.name;
    }
}

}
}

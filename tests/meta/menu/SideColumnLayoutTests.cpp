/*
 * Checks where a side column puts its buttons, each layout written as JSON and compared as x, y,
 * width and height with y growing upwards. Buttons stack down from the top of a 400 high column
 * with Spacing between them, and what does not fit goes to a further line, LineSpacing away from
 * the first. With MinScale the buttons shrink before any of them spills. Hiding a button and
 * running frames lays the column out again.
 */
#include "engine/ui/UITest.h"
#include "meta/menu/SideColumnLayout.h"

namespace game {

namespace {

using SideColumnLayoutTest = engine::UITest;

// From the top, A stands at 300, B at 180 and C at 60; D would need -60, so it starts a line to
// the left, at 980 - 10 - 100 = 870. With B hidden, C moves up to 180 and D fits at 60.
TEST_F(SideColumnLayoutTest, ARightColumnSpillsLeftwardsAndTakesTheButtonsBackWhenThereIsRoom) {
    // An empty group, as the events' is while none runs, leaves no gap.
    Show(R"({ "Rect": { "Anchor": "BottomRight", "Size": [100, 400] },
        "SideColumnLayout": { "Spacing": 20, "LineSpacing": 10, "Align": "TopRight" },
        "Children": [
            { "Name": "A", "Rect": { "Size": [100, 100] } },
            { "Name": "EmptyGroup", "Rect": { "Size": [100, 0] } },
            { "Name": "B", "Rect": { "Size": [100, 100] } },
            { "Name": "C", "Rect": { "Size": [100, 100] } },
            { "Name": "D", "Rect": { "Size": [100, 100] } }] })");
    ExpectRect("A", {980, 300, 100, 100});
    ExpectRect("C", {980, 60, 100, 100});
    ExpectRect("D", {870, 300, 100, 100});

    Node("B").SetActive(false);
    RunFrames();
    ExpectRect("C", {980, 180, 100, 100});
    ExpectRect("D", {980, 60, 100, 100});
}

// The fitter makes the group 250 high, from its child, so it stands at 400 - 100 - 20 - 250 = 30.
// Thin no longer fits below it and starts the next line at 100 + 10 = 110, beyond the widest
// button of the first.
TEST_F(SideColumnLayoutTest, ALeftColumnSpillsRightwardsPastItsWidestButtonAndKeepsFittedGroupsWhole) {
    Show(R"({ "Rect": { "Anchor": "BottomLeft", "Size": [100, 400] },
        "SideColumnLayout": { "Spacing": 20, "LineSpacing": 10, "Align": "TopLeft" },
        "Children": [
            { "Name": "A", "Rect": { "Size": [100, 100] } },
            { "Name": "Group", "Rect": { "Size": [100, 0] }, "SizeFitter": "Height", "ColumnLayout": {},
                "Children": [{ "Rect": { "Size": [80, 250] } }] },
            { "Name": "Thin", "Rect": { "Size": [60, 100] } }] })");
    ExpectRect("Group", {0, 30, 100, 250});
    ExpectRect("Thin", {110, 300, 60, 100});
}

// A leaves 100 below it, too little for a gap of 20 and another button. The spilled line is
// stacked up from the margin instead of down from the top: C at 30 and B at 30 + 100 + 20 = 150.
TEST_F(SideColumnLayoutTest, TheButtonsThatSpillCanStandLowDown) {
    Show(R"({ "Rect": { "Anchor": "BottomRight", "Size": [100, 400] },
        "SideColumnLayout": { "Spacing": 20, "LineSpacing": 10, "Align": "TopRight", "SpillAtBottom": true,
            "SpillBottomMargin": 30 },
        "Children": [
            { "Name": "A", "Rect": { "Size": [100, 300] } },
            { "Name": "B", "Rect": { "Size": [100, 100] } },
            { "Name": "C", "Rect": { "Size": [100, 100] } }] })");
    ExpectRect("A", {980, 100, 100, 300});
    ExpectRect("B", {870, 150, 100, 100});
    ExpectRect("C", {870, 30, 100, 100});
}

TEST_F(SideColumnLayoutTest, ButtonsShrinkTogetherToKeepToOneColumnAndGrowBackWhenThereIsRoom) {
    // Three buttons and two gaps ask 500 of a column of 400: all shrink to 0.8, the gaps with them, and fill it.
    Show(R"({ "Rect": { "Anchor": "BottomRight", "Size": [100, 400] },
        "SideColumnLayout": { "Spacing": 50, "LineSpacing": 10, "Align": "TopRight", "MinScale": 0.5 },
        "Children": [
            { "Name": "A", "Rect": { "Size": [100, 100] } },
            { "Name": "B", "Rect": { "Size": [100, 100] } },
            { "Name": "C", "Rect": { "Size": [100, 200] } }] })");
    // The shrunk buttons keep to the right edge, 1000 + 80 = 1080. The gap of 50 becomes 40, so B
    // stands at 320 - 40 - 80 = 200.
    ExpectRect("A", {1000, 320, 80, 80});
    ExpectRect("B", {1000, 200, 80, 80});
    ExpectRect("C", {1000, 0, 80, 160});

    Node("C").SetActive(false);
    RunFrames();
    // Two buttons and one gap ask only 250, so the scale returns to 1.
    ExpectRect("A", {980, 300, 100, 100});
    ExpectRect("B", {980, 150, 100, 100});
}

// Fitting all three would take 400 / 700, about 0.57, which is below the least scale, so 0.8 is
// used. The gap to the next line does not shrink: C stands at 1000 - 10 - 80 = 910. The pivots
// differ to show that placing goes by a button's edges, not by its pivot.
TEST_F(SideColumnLayoutTest, ButtonsSpillOnlyOnceShrunkToTheLeastScale) {
    // At the least scale, 0.8, the first two and their gap take 400 of 400; the third spills, shrunk as the others.
    Show(R"({ "Rect": { "Anchor": "BottomRight", "Size": [100, 400] },
        "SideColumnLayout": { "Spacing": 100, "LineSpacing": 10, "Align": "TopRight", "MinScale": 0.8 },
        "Children": [
            { "Name": "A", "Rect": { "Size": [100, 200], "Pivot": [0.5, 0.5] } },
            { "Name": "B", "Rect": { "Size": [100, 200], "Pivot": [0, 1] } },
            { "Name": "C", "Rect": { "Size": [100, 100], "Pivot": [1, 0] } }] })");
    ExpectRect("A", {1000, 240, 80, 160});
    ExpectRect("B", {1000, 0, 80, 160});
    ExpectRect("C", {910, 320, 80, 80});
}

// A button that fits nowhere stays in the first line and sticks out at the bottom, 400 - 500 =
// -100. Without a LineSpacing the next line begins right at its side, at 100.
TEST_F(SideColumnLayoutTest, AButtonTallerThanTheColumnStaysAtItsTop) {
    Show(R"({ "Rect": { "Anchor": "BottomLeft", "Size": [100, 400] },
        "SideColumnLayout": { "Spacing": 20, "Align": "TopLeft" },
        "Children": [{ "Name": "Huge", "Rect": { "Size": [100, 500] } }, { "Name": "Next", "Rect": { "Size": [100, 100] } }] })");
    ExpectRect("Huge", {0, -100, 100, 500});
    ExpectRect("Next", {100, 300, 100, 100});
}

}

}

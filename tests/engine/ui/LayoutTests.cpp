/*
 * Checks the rectangles that rows, columns, grids and size fitters give their children, and how a
 * canvas scales to the window. Sizes come from JSON and positions are measured from the bottom
 * left. After a change a test runs frames before it looks again, which gives the layout time to
 * follow.
 */
#include "UITest.h"
#include "engine/ui/Label.h"

namespace engine {

namespace {

using LayoutTest = UITest;

TEST_F(LayoutTest, ARowKeepsFixedSizesAndSharesTheRest) {
    Show(R"({ "Rect": { "Anchor": "BottomLeft", "Size": [1000, 200] }, "RowLayout": { "Spacing": 10, "Padding": 20 },
        "Children": [
            { "Name": "Fixed", "Rect": { "Size": [100, 60] } },
            { "Name": "Hidden", "Active": false },
            { "Name": "Ignored", "LayoutElement": { "Ignore": true } },
            { "Name": "Single" },
            { "Name": "Double", "LayoutElement": { "FlexibleWidth": 2 } }] })");
    ExpectRect("Fixed", {20, 70, 100, 60});
    // Padding leaves 960; the fixed 100 and two gaps of 10 leave 840 for three shares, so 280 and
    // 560. Hidden and ignored children take neither a share nor a gap.
    ExpectRect("Single", {130, 20, 280, 160});
    ExpectRect("Double", {420, 20, 560, 160});
    ExpectRect("Ignored", {0, 0, 1000, 200});

    Node("Fixed").GetRectTransform().SetSize({400, 60});
    RunFrames();
    ExpectRect("Single", {430, 20, 180, 160});

    Node("Double").SetActive(false);
    RunFrames();
    // With one flexible child left there is one gap: 960 - 400 - 10 = 550.
    ExpectRect("Single", {430, 20, 550, 160});
}

TEST_F(LayoutTest, NestedFittersFollowAWrappingTextWithinTheFrame) {
    Show(
        R"({ "Name": "Popup", "Rect": { "Anchor": "Top", "Size": [400, 0] }, "SizeFitter": "Height", "ColumnLayout": 10,
        "Children": [
            { "ColumnLayout": { "Padding": 50 }, "Children": [{ "Name": "Story", "Label": "Short" }] },
            { "Name": "Ok", "Rect": { "Size": [200, 80] } }] })");
    // The 190 is fixed height: twice 50 of padding, 10 of spacing and 80 for the button.
    const float line = 40 * Font::LineHeight;
    ExpectRect("Popup", {340, 1920 - 190 - line, 400, 190 + line});

    const Handle<Label> story = Node("Story").GetComponent<Label>();
    story->SetText("Something somewhere sometime");
    RunFrames();
    ExpectRect("Ok", {440, 1920 - 190 - 3 * line, 200, 80});
    // The popup grew to three lines, so the text had no need to shrink.
    EXPECT_EQ(story->Arranged().FittedSize(), 40);
}

TEST_F(LayoutTest, ATightRowShrinksItsLabelAndNotItsIcon) {
    Show(R"({ "Rect": { "Anchor": "BottomLeft", "Size": [300, 100] }, "RowLayout": {}, "Children": [
        { "Name": "Icon", "Rect": { "Size": 100 } },
        { "Name": "Name", "Label": "A name far wider than the row" }] })");
    ExpectRect("Icon", {0, 0, 100, 100});
    // The icon keeps its 100 and the label gets the remaining 200, however long its text.
    ExpectRect("Name", {100, 0, 200, 100});
}

TEST_F(LayoutTest, AGridTakesTheColumnsThatFit) {
    Show(R"({ "Name": "Grid", "Rect": { "Anchor": "BottomLeft", "Size": [320, 0] }, "SizeFitter": "Height",
        "GridLayout": { "CellSize": 100, "Spacing": 10 }, "Children": [{}, {}, { "Name": "C" }, { "Name": "D" }] })");
    // Three cells and two gaps take exactly 320, so C ends the upper row and D starts the lower
    // one. At 210 two columns fit.
    ExpectRect("C", {220, 110, 100, 100});
    ExpectRect("D", {0, 0, 100, 100});

    Node("Grid").GetRectTransform().SetSize({210, 0});
    RunFrames();
    ExpectRect("D", {110, 0, 100, 100});
}

TEST_F(LayoutTest, TheDesignFitsEveryScreen) {
    const Handle<SceneObject> canvas = Show(R"({ "Name": "Corner", "Rect": { "Anchor": "TopRight", "Size": 300 } })");
    Screen::SetWindowSize(768, 1024);
    RunFrames();
    // The smaller ratio to the 1080 x 1920 design wins: 1024 / 1920 = 0.533, so the canvas is 768
    // / 0.533 = 1440 wide and the corner 300 * 0.533 = 160. In the next window width decides, at
    // 0.5.
    EXPECT_NEAR(canvas->GetRectTransform().Size().X, 1440, 0.1f);
    ExpectRect("Corner", {608, 864, 160, 160});

    Screen::SetWindowSize(540, 1200);
    RunFrames();
    ExpectRect("Corner", {390, 1050, 150, 150});
}

}

}

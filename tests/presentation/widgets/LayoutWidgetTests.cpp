/*
 * Tests small layout and scene widgets, each against the engine part it drives: anchors for safe
 * areas, content position for scrolling, hit tests for the touch filter, sprite sizes for the
 * wall, and a material for the ring. Most of them do their work during a frame, so the tests
 * change an input, run frames and then read the result. The wall and the scroll helper are called
 * directly instead.
 */
#include "engine/input/InputFeed.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "presentation/widgets/layout/ScrollRectExtensions.h"
#include "presentation/widgets/scene/MaterialWidgets.h"
#include "presentation/widgets/scene/WallHorizontal.h"
#include "support/EngineTest.h"

namespace game {

using LayoutWidgetTest = EngineTest;

TEST_F(LayoutWidgetTest, SafeAreasFollowTheScreenExceptAlongIgnoredEdges) {
    const auto screen = Spawn(R"({ "Rect": "Fill", "Canvas": {}, "Children": [
        { "Name": "All", "SafeArea": { "SafeAreaTransform": "." } },
        { "Name": "Up", "SafeArea": { "SafeAreaTransform": ".", "Ignore": "Up" } },
        { "Name": "Down", "SafeArea": { "SafeAreaTransform": ".", "Ignore": "Down" } }, { "Name": "Once", "SafeAreaFitter": {} }] })");
    // The insets take a quarter of the height at the bottom and half at the top, so the safe part
    // spans 0.25 to 0.5.
    Screen::SetSafeInsets(0, Screen::Size().Y / 4, 0, Screen::Size().Y / 2);
    RunFrames();
    // Ignoring Up lets the panel reach 1, and ignoring Down lets it reach 0. The last panel was
    // spawned before the insets were set and keeps the full height.
    const Vector2 expected[] = {{0.25f, 0.5f}, {0.25f, 1}, {0, 0.5f}, {0, 1}};
    for (int index = 0; index < 4; ++index) {
        const RectTransform& panel = screen->GetTransform().Child(index).GetRectTransform();
        EXPECT_EQ((Vector2{panel.AnchorMin().Y, panel.AnchorMax().Y}), expected[index]) << index;
    }
}

TEST_F(LayoutWidgetTest, ScrollsAChildToTheTopAsFarAsTheContentAllows) {
    const auto list =
        SpawnWith<ScrollView>(R"({ "Template": "UI/Kit/List", "Rect": { "Anchor": "Center", "Size": [100, 200] },
        "Overrides": { "Content": { "ColumnLayout": 0 } } })");
    // Scrolling an empty list must do nothing harmful, even though child 0 does not exist.
    ScrollRectExtensions::ScrollToChild(list, 0, true);
    for (int row = 0; row < 5; ++row) {
        Spawn(R"({ "Rect": { "Size": [100, 100] } })", list->Content);
    }
    // Five rows of 100 make 500 of content in a view of 200, so the scroll ends at 300. Child 1
    // lies at 100, within that range.
    ScrollRectExtensions::ScrollToChild(list, 1, true);
    EXPECT_NEAR(list->Content->AnchoredPosition().Y, 100, 0.01f);
    // An index past the last row ends at the same limit of 300.
    ScrollRectExtensions::ScrollToChild(list, 99, true);
    EXPECT_NEAR(list->Content->AnchoredPosition().Y, 300, 0.01f);

    ScrollRectExtensions::ScrollToChild(nullptr, 0, true);
    EXPECT_TRUE(TakeError("[ScrollToChild] Scroller not inited"));
}

TEST_F(LayoutWidgetTest, ATouchableFilterLetsTouchesThroughItsHoles) {
    Spawn(R"({ "Rect": "Fill", "Canvas": {}, "TouchableFilter": { "filterTransform": ["Hole"] },
        "Children": [{ "Name": "Hole", "Rect": { "Size": [100, 100] } }] })");
    RunFrames();
    EXPECT_TRUE(EventSystem::IsOverUI({5, 5}));
    // The screen's middle lies inside the hole, so the touch passes through, while the corner
    // above is still caught.
    EXPECT_FALSE(EventSystem::IsOverUI(Screen::Size() / 2));
}

TEST_F(LayoutWidgetTest, AWallSizesItsPartsToItsRectangle) {
    const auto wall = SpawnWith<WallHorizontal>(R"({ "Rect": { "Size": [4, 3] },
        "WallHorizontal": { "rectTransform": ".", "bodySpriteRenderer": "Body", "topChild": "Top",
                            "outlineSpriteRenderer": "Outline", "outlineChild": "Outline" },
        "Children": [{ "Name": "Body", "SpriteRenderer": {} }, { "Name": "Top" }, { "Name": "Outline", "SpriteRenderer": {} }] })");
    wall->UpdateDimensions();
    // The body is 0.5 lower than the wall, whereas the outline is 0.05 larger in both directions.
    // The top sits at the full height of 3 and the outline at half of it.
    EXPECT_EQ(wall->bodySpriteRenderer->Size, (Vector2{4, 2.5f}));
    EXPECT_TRUE(wall->outlineSpriteRenderer->Size.IsNear({4.05f, 3.05f}));
    EXPECT_EQ(wall->topChild->LocalPosition().Y, 3);
    EXPECT_EQ(wall->outlineChild->LocalPosition().Y, 1.5f);
}

TEST_F(LayoutWidgetTest, ARingWritesToACopyOfItsMaterial) {
    const auto ring = SpawnWith<DynamicRing2D>(R"({ "Image": { "Material": "Materials/Ring" }, "DynamicRing2D": {} })");
    Spawn(R"({ "AutoRotatingImage": {} })");
    RunFrames();
    // An image that rotates itself needs an Image beside it; this error belongs to that object and
    // not to the ring.
    EXPECT_TRUE(TakeError("Image component not found on this object!"));
    ring->innerRadius = 0.8f;
    RunFrames();
    EXPECT_EQ(ring->targetImage->GetMaterial()->GetFloat("_InnerRadius"), 0.8f);
    // The shared asset must keep its 0.5, or changing one ring would change others that use the
    // same material.
    EXPECT_EQ(Assets::Require<Material>("Materials/Ring")->GetFloat("_InnerRadius"), 0.5f);
}

TEST_F(LayoutWidgetTest, AGlobalTapClosesOnlyAfterTheDelay) {
    const auto panel = Spawn(R"({ "DisableOnGlobalTap": { "FrameDelay": 2 } })");
    // The first tap comes before two frames have passed and is ignored. The frames run after it
    // use up the delay, so the same tap then closes the panel.
    for (const bool staysOpen : {true, false}) {
        InputFeed::MouseDown({5, 5});
        InputFeed::MouseUp({5, 5});
        RunFrames(2);
        EXPECT_EQ(panel->IsActiveSelf(), staysOpen);
    }
}

}

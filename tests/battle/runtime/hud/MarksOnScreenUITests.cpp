/*
 * Checks the HUD's border marks: Register ties a mark to a target, stepping places or hides it,
 * and Unregister removes it. The first test moves its target and steps before it reads the mark,
 * since the mark is brought up to date during a step.
 */
#include "battle/runtime/hud/HudTest.h"
#include "battle/runtime/hud/MarksOnScreenUI.h"
#include "engine/render/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasSpace.h"

namespace game {
namespace {

using MarksOnScreenUITest = HudTest;

TEST_F(MarksOnScreenUITest, AMarkPointsFromTheBorderWhileItsTargetIsOutOfSight) {
    Spawn(R"({"Tag": "MainCamera", "Position": [0, 0, -10], "Camera": {"OrthographicSize": 10}})");
    StartWithHud();
    const Handle<Transform> target = SceneObject::Create("Crate")->GetTransform();
    bool hidden = false;
    const Handle<MarkOnScreenBorderUI> mark = MarksOnScreenUI::Register(target, {}, [&] { return hidden; });
    mark->OffsetFromEdgeScreen = 10.0f;
    Step();
    EXPECT_EQ(mark->GetSceneObject().Name(), "Mark Crate");
    EXPECT_FALSE(IsShown(mark));

    target->SetPosition2D({100.0f, 0.0f});
    Step();
    EXPECT_TRUE(IsShown(mark));
    // With an orthographic size of 10, a target at X 100 is far off to the right, so the mark's
    // right edge rests 10 short of the screen's.
    EXPECT_NEAR(CanvasSpace::ScreenRect(*mark)->XMax(), Screen::Size().X - 10.0f, 0.1f);

    target->SetPosition2D({-100.0f, 100.0f});
    Step();
    EXPECT_EQ(mark->GetRectTransform().Pivot(), (Vector2{10.0f / (Screen::Size().X - 10.0f), 1.0f}));
    // From the centre, (-100, 100) lies at 135 degrees counter-clockwise from the right, the upper
    // end of the accepted 133 to 135.
    EXPECT_NEAR(mark->IconTransform->LocalEulerAngles().Z, 134.0f, 1.0f);

    hidden = true;
    Step();
    EXPECT_FALSE(IsShown(mark));
    MarksOnScreenUI::Unregister(target);
    Step();
    EXPECT_FALSE(mark);
}

TEST_F(MarksOnScreenUITest, OnlyLiveTargetsAreListedAndNoneWithoutAHud) {
    const Handle<Transform> kept = SceneObject::Create("Kept")->GetTransform();
    const Handle<Transform> lost = SceneObject::Create("Lost")->GetTransform();
    EXPECT_FALSE(MarksOnScreenUI::Register(kept));

    StartWithHud();
    MarksOnScreenUI::Register(kept);
    MarksOnScreenUI::Register(lost);
    DestroyImmediate(lost->GetSceneObject());
    // The list starts with a stale entry to show that GetTargets replaces what it is given.
    std::vector<Handle<Transform>> targets = {lost};
    MarksOnScreenUI::GetTargets(targets);
    EXPECT_EQ(targets, std::vector{kept});
}

}
}

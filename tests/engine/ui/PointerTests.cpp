/*
 * Checks which objects a point on the screen hits, in what order, and which press, release and
 * click events follow. One group of tests lists raycast results by name; the other puts a
 * recording component on an object and compares the words it gathered. Most points are taken from
 * the middle of a 1080 x 1920 screen.
 */
#include "UITest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollView.h"

namespace engine {

namespace {

/// Writes down the pointer events of its object.
class Recorder final : public Component,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IPointerClickHandler {
public:
    std::string Events;
    bool DiesOnDown = false;

    void OnPointerDown(PointerEvent&) override {
        Events += "down ";
        if (DiesOnDown) {
            // This destroys the recorder itself, so no member may be touched after it.
            DestroyImmediate(GetSceneObject());
        }
    }

    void OnPointerUp(PointerEvent&) override { Events += "up "; }
    void OnPointerClick(PointerEvent&) override { Events += "click "; }
    // Empties the record as it returns it, so each check sees just the events since the last one.
    std::string Take() { return std::exchange(Events, {}); }
};

constexpr Vector2 Middle = {540, 960};

class PointerTest : public UITest {
protected:
    // Joins the names of the hit objects in the order given, front first, each followed by a
    // space.
    static std::string HitsAt(Vector2 point) {
        std::vector<RaycastResult> results;
        EventSystem::RaycastAll(point, results);
        std::string names;
        for (const RaycastResult& result : results) {
            names += result.Target->Name() + " ";
        }
        return names;
    }
};

TEST_F(PointerTest, HitsComeInReverseDrawingOrder) {
    Spawn(R"({ "Position": [5, 5, -10], "Camera": {} })");
    Show(R"({ "Name": "Raised", "Image": {}, "Canvas": { "SortingOrder": 5 } },
            { "Name": "Parent", "Image": {}, "Children": [{ "Name": "Child", "HitArea": {} }, { "Label": "Text" }] })");
    Spawn(R"({ "Name": "OnCamera", "Rect": "Fill", "Image": {}, "Canvas": { "Mode": "Camera", "SortingOrder": 9 } })");
    Spawn(R"({ "Name": "InWorld", "Rect": { "Size": 50 }, "Image": {}, "Canvas": "World" })");
    RunFrames();
    // Raised comes first in the tree, yet its sorting order lifts it to the front. OnCamera stays
    // behind the screen canvas in spite of its higher order 9.
    EXPECT_EQ(HitsAt(Middle), "Raised Child Parent OnCamera ");
    ExpectRect("OnCamera", {0, 0, 1080, 1920});

    // Without the override Raised falls back to its place in the tree, before Parent and thus
    // beneath it.
    Node("Raised").GetComponent<Canvas>()->SetOverrideSorting(false);
    EXPECT_EQ(HitsAt(Middle), "Child Parent Raised OnCamera ");
}

TEST_F(PointerTest, MasksGroupsAndZeroScaleStopHitsAndHide) {
    Show(R"({ "Name": "Window", "Rect": { "Size": 100 }, "RectMask": {}, "CanvasGroup": {}, "Children": [
        { "Name": "Wide", "Rect": { "Size": 400 }, "Image": {} },
        { "Name": "Outside", "Rect": { "Position": [200, 0] }, "Image": {} }] })");
    EXPECT_EQ(HitsAt(Middle), "Wide ");
    // Wide reaches 200 to each side, but the window's mask ends at 50, so this point hits nothing.
    EXPECT_EQ(HitsAt(Middle + Vector2{180, 0}), "");
    EXPECT_EQ(CanvasSpace::VisibleRect(Node("Wide")), RectOf("Window"));
    EXPECT_FALSE(CanvasSpace::IsVisible(Node("Outside")));

    const Handle<CanvasGroup> group = Node("Window").GetComponent<CanvasGroup>();
    group->SetAlpha(0);
    EXPECT_FALSE(CanvasSpace::IsVisible(Node("Wide")));
    group->SetBlocksRaycasts(false);
    EXPECT_EQ(HitsAt(Middle), "");
    // Raycasts are let through to the group's children again, so that the zero scale alone
    // accounts for the next miss.
    group->SetBlocksRaycasts(true);
    group->GetTransform().SetLocalScale({});
    EXPECT_EQ(HitsAt(Middle), "");
}

TEST_F(PointerTest, AClickNeedsAnUndisturbedPressAndReleaseOnOneObject) {
    // The image is a child, so events reach the recorder by passing up to its parent.
    Show(R"({ "Name": "Target", "Children": [{ "Rect": { "Size": 200 }, "Image": {} }] })");
    const Handle<Recorder> recorder = Node("Target").AddComponent<Recorder>();
    Tap(Middle);
    EXPECT_EQ(recorder->Take(), "down up click ");

    Press(Middle);
    Release({10, 10});
    EXPECT_EQ(recorder->Take(), "down up ");

    Press(Middle);
    // A forced release ends the press with an up but does not count as a click.
    InputFeed::ReleaseAll();
    RunFrames(2);
    EXPECT_EQ(recorder->Take(), "down up ");

    Press(Middle);
    // Switching events off mid-press still delivers the up; the release and the tap that follow
    // add nothing.
    EventSystem::SetEnabled(false);
    Release(Middle);
    Tap(Middle);
    EXPECT_EQ(recorder->Take(), "down up ");

    EventSystem::SetEnabled(true);
    recorder->DiesOnDown = true;
    Tap(Middle);
    // The handle turns false once its object is gone, and the rest of the tap must cope with that.
    EXPECT_FALSE(recorder);
}

TEST_F(PointerTest, ADragOfTheListAroundAButtonCancelsItsClick) {
    Show(R"({ "ScrollView": {}, "Children": [{ "Name": "Content", "Image": {} }] })");
    const Handle<Recorder> recorder = Node("Content").AddComponent<Recorder>();
    Press(Middle);
    // A shift of 5 is too small to start a drag, so the click survives.
    Move(Middle + Vector2{0, 5});
    Release(Middle + Vector2{0, 5});
    EXPECT_EQ(recorder->Take(), "down up click ");

    Press(Middle);
    Move(Middle + Vector2{0, 100});
    // The drag takes the press over, so the up arrives while the pointer is still held and the
    // real release adds nothing.
    EXPECT_EQ(recorder->Take(), "down up ");
    Release(Middle + Vector2{0, 100});
    EXPECT_EQ(recorder->Take(), "");

    // Touching a list that is still gliding gives a down and an up but no click.
    recorder->GetComponentInParent<ScrollView>()->Velocity = {0, 2000};
    Tap(Middle);
    EXPECT_EQ(recorder->Take(), "down up ");
}

}

}

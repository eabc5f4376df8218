/*
 * Checks where transforms end up in the world after being moved, turned, given a new parent or
 * resized. Positions are read again after each change above them, so a stale cached value would
 * show. The last two tests cover drawing between fixed steps and rectangles laid out by anchors.
 */
#include "engine/scene/Loop.h"
#include "engine/scene/RectTransform.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class Mover final : public Component {
    void EachFixedStep() override { GetTransform().SetPosition2D(GetTransform().Position2D() + Vector2::Right); }
};

MATCHER_P(IsCloseTo, expected, "") {
    return (arg - expected).Magnitude() < 1e-3f;
}

using TransformTest = EngineTest;

TEST_F(TransformTest, ReparentingKeepsThePlacementThroughAMirror) {
    Transform& parent = Spawn(R"({"Position": [5, 1], "Rotation": 90, "Scale": [-2, 2]})")->GetTransform();
    Transform& child = Spawn(R"({"Position": [1, 2], "Rotation": 30})")->GetTransform();
    const Vector3 tip = child.TransformPoint(Vector3::Right);

    // The new parent is turned by 90 degrees and mirrored by its scale of -2 in x, so the child's
    // local values must change for its world placement to stay.
    child.SetParent(parent);
    EXPECT_THAT(child.TransformPoint(Vector3::Right), IsCloseTo(tip));
    EXPECT_THAT(child.InverseTransformPoint(tip), IsCloseTo(Vector3::Right));
    EXPECT_NEAR(child.EulerAngles().Z, 30.0f, 1e-3f);
    EXPECT_THROW(parent.SetParent(child), Error);

    // The parent goes from x = 5 to x = 6, so the child goes from (1, 2) to (2, 2).
    parent.SetLocalPosition({6.0f, 1.0f, 0.0f});
    EXPECT_THAT(child.Position(), IsCloseTo(Vector3(2.0f, 2.0f, 0.0f)));
}

/// A move reaches the parts below when they are read, however deep, and however often they were read before.
TEST_F(TransformTest, PartsFollowWhatMovesAboveThem) {
    const Handle<SceneObject> unit =
        Spawn(R"({"Children": [{"Position": [0, 1], "Children": [{"Position": [1, 0]}]}]})");
    Transform& root = unit->GetTransform();
    Transform& part = root.Child(0).Child(0);
    EXPECT_THAT(part.Position(), IsCloseTo(Vector3(1.0f, 1.0f, 0.0f)));
    const uint32_t version = part.WorldVersion();
    EXPECT_EQ(part.WorldVersion(), version);

    root.SetLocalPosition({3.0f, 0.0f, 0.0f});
    // The middle node stands at (3, 1) and turns the part's offset (1, 0) into (0, 1), which puts
    // the part at (3, 2).
    root.Child(0).SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    EXPECT_THAT(part.Position(), IsCloseTo(Vector3(3.0f, 2.0f, 0.0f)));
    EXPECT_NE(part.WorldVersion(), version);

    const Handle<SceneObject> other = Spawn(R"({"Position": [0, -5]})");
    // Keeps the local offset (1, 0) and gives up the world position: (0, -5) + (1, 0). From here
    // on the old root must have no effect.
    part.SetParent(other->GetTransform(), Keep::LocalPlacement);
    EXPECT_THAT(part.Position(), IsCloseTo(Vector3(1.0f, -5.0f, 0.0f)));
    root.SetLocalPosition({9.0f, 9.0f, 0.0f});
    EXPECT_THAT(part.Position(), IsCloseTo(Vector3(1.0f, -5.0f, 0.0f)));
}

TEST_F(TransformTest, WhatMovesOnTheFixedStepIsDrawnBetweenSteps) {
    const Handle<SceneObject> mover = Spawn(R"({"Children": [{"Position": [0, 1]}]})");
    mover->AddComponent<Mover>();
    RunFrames(2);
    // Two steps moved the object from 1 to 2. A further 0.005 s is a quarter of a step and too
    // short for another, so it is drawn at 1 + 0.25, and its child with it.
    Loop::Frame(0.005);
    const Transform& child = mover->GetTransform().Child(0);
    EXPECT_THAT(child.DrawPosition(), IsCloseTo(Vector3(1.25f, 1.0f, 0.0f)));

    // A move made outside the fixed step shows at once, with no blending from the old place.
    mover->GetTransform().SetPosition2D({2.5f, 0.0f});
    EXPECT_THAT(child.DrawPosition(), IsCloseTo(Vector3(2.5f, 1.0f, 0.0f)));
}

TEST_F(TransformTest, RectanglesFollowTheirAnchors) {
    RectTransform& panel = Spawn(R"({"Rect": {"Size": [200, 100]}, "Children": [
        {"Rect": {"Anchor": "TopRight", "Position": [-10, -10], "Size": [20, 20]}},
        {"Rect": {"Anchor": "BottomEdge", "Size": [0, 30], "Margin": [10, 0, 40, 0]}},
        {}]})")
                               ->GetRectTransform();
    // The panel now spans -200 to 200 and -50 to 50. The first child's top right corner lies at
    // (200 - 10, 50 - 10) = (190, 40), so it begins at (170, 20). The second runs from -200 + 10
    // to 200 - 40, which is 350 wide. The third names no rectangle and fills the panel.
    panel.SetSize({400.0f, 100.0f});
    const auto worldRect = [&](int index) {
        const auto corners = panel.Child(index).GetRectTransform().WorldCorners();
        return Rect::FromMinMax(corners[0].XY(), corners[2].XY());
    };
    EXPECT_EQ(worldRect(0), (Rect{170.0f, 20.0f, 20.0f, 20.0f}));
    EXPECT_EQ(worldRect(1), (Rect{-190.0f, -50.0f, 350.0f, 30.0f}));
    EXPECT_EQ(worldRect(2), panel.LocalRect());

    // The anchor is the panel's corner at (200, 50), so the centre lies at (-200, -50) from it.
    panel.Child(0).SetPosition2D({0.0f, 0.0f});
    EXPECT_EQ(panel.Child(0).GetRectTransform().AnchoredPosition(), (Vector2{-200.0f, -50.0f}));
}

}
}

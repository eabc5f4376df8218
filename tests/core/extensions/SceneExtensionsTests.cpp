/*
 * Checks helpers for scene trees, colliders, physics queries, canvas rectangles and clip playback
 * against small scenes. The tree tests share the fixture's hierarchy and read it back as one
 * string of names, so order and presence are checked at once. Deferred destruction shows up only
 * once frames have run, which is why RunFrames stands before some checks.
 */
#include "core/extensions/AnimatorExtensions.h"
#include "core/extensions/Collider2DExtensions.h"
#include "core/extensions/Physics2DUtils.h"
#include "core/extensions/RectTransformExtensions.h"
#include "core/extensions/SceneObjectExtensions.h"
#include "core/extensions/TransformExtensions.h"
#include "engine/camera/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using namespace RectTransformExtensions;
using namespace SceneObjectExtensions;
using namespace TransformExtensions;

// Gives a test its own tree with two nodes named C, an inactive one below A and an active one
// directly under the root, so a search by name reveals its order.
class SceneExtensions : public EngineTest {
protected:
    std::string Names() {
        std::string names;
        ApplyToChildRecursively(*Tree, [&](Transform& node) { names += node.GetSceneObject().Name() + " "; });
        return names;
    }

    Handle<Transform> Tree = Spawn(R"({ "Name": "Root", "Position": [10, 0, 0], "Children": [
        { "Name": "A", "Children": [{ "Name": "C", "Active": false }] }, { "Name": "B" }, { "Name": "C" }] })")
                                 ->GetTransform();
};

TEST_F(SceneExtensions, WalksGoDepthFirstFromTheRootItself) {
    EXPECT_EQ(Names(), "Root A C B C ");
    EXPECT_EQ(FindChildRecursively(*Tree, "Root"), Tree);
    // The walk finishes A's branch before it reaches the root's own C, and being inactive does not
    // hide a node.
    EXPECT_EQ(FindChildRecursively(*Tree, "C"), Tree->Find("A/C"));
    EXPECT_FALSE(FindChildRecursively(*Tree, "D"));
}

TEST_F(SceneExtensions, ChildrenAreDestroyedExceptTheKeptOnes) {
    // The predicate tells what to keep: it is true for B and C, so A alone goes. A is switched off
    // at once but can still be found until a frame has run.
    DestroyAllChilds(*Tree, [](Transform& child) { return child.GetSceneObject().Name() != "A"; });
    EXPECT_FALSE(Tree->Find("A")->GetSceneObject().IsActiveSelf());
    DestroyAllChilds(*Tree, Tree->Find("B"));
    RunFrames();
    EXPECT_EQ(Names(), "Root B ");
    DestroyAllChildsImmediate(*Tree);
    EXPECT_EQ(Names(), "Root ");
}

TEST_F(SceneExtensions, OneAxisChangesInItsOwnSpace) {
    Transform& child = Tree->Child(0);
    SetLocalY(child, 2);
    // InvertX mirrors the world position: the child goes from world x 10 to -10, which under a
    // parent at 10 is local -20.
    InvertX(child);
    InvertScaleY(child);
    EXPECT_EQ(child.LocalPosition(), Vector3(-20, 2, 0));
    EXPECT_EQ(child.LocalScale(), Vector3(1, -1, 1));
}

TEST_F(SceneExtensions, SortingReachesInactiveParts) {
    const auto hidden = GetOrAddComponent<SpriteRenderer>(*Tree->Find("A/C"));
    EXPECT_EQ(GetOrAddComponent<SpriteRenderer>(*hidden), hidden);
    UpdateSortingLayer(*Tree, "Effects");
    UpdateSortingOrder(*Tree, 7);
    EXPECT_EQ(hidden->SortingLayer.Name(), "Effects");
    EXPECT_EQ(hidden->SortingOrder, 7);
}

TEST_F(SceneExtensions, CollidersAreMeasuredAndScaledByKind) {
    // Circle, box and capsule sizes leave out the object's scale of 3, while polygon and edge
    // sizes include it: points spanning 1 by 2, doubled and then tripled, measure 6 by 12.
    const std::pair<const char*, Vector2> cases[] = {
        {R"("CircleCollider": { "Radius": 0.5 })", {2, 2}},
        {R"("BoxCollider": { "Size": [1, 3] })", {2, 6}},
        {R"("CapsuleCollider": { "Size": [1, 2] })", {2, 4}},
        {R"("PolygonCollider": { "Points": [[0, 0], [1, 0], [0, 2]] })", {6, 12}},
        {R"("EdgeCollider": { "Points": [[0, 0], [1, 1]] })", {6, 6}},
    };
    for (const auto& [json, expected] : cases) {
        const auto collider = Spawn(std::string(R"({ "Scale": 3, )") + json + "}")->GetComponent<Collider>();
        Collider2DExtensions::Scale(collider, 2);
        EXPECT_LT(Vector2::Distance(Collider2DExtensions::GetSize(collider), expected), 0.05f) << json;
    }
    // Null is accepted: scaling does nothing and the size is zero.
    Collider2DExtensions::Scale(nullptr, 2);
    EXPECT_EQ(Collider2DExtensions::GetSize(nullptr), Vector2::Zero);
}

TEST_F(SceneExtensions, SharedQueriesStopAtTheirCapacity) {
    for (int i = 0; i < 300; ++i) {
        SceneObject::Create("Disc")->AddComponent<CircleCollider>();
    }
    // The 300 overlapping discs exceed both shared buffers, so the counts stop at 256 and 50 and
    // do not tell how many exist.
    EXPECT_EQ(Physics2DUtils::OverlapCircle({0, 0}, 1), 256);
    EXPECT_EQ(Physics2DUtils::Raycast({-5, 0}, Vector2::Right, 10), 50);
    EXPECT_EQ(Physics2DUtils::RaycastHits.size(), 50u);
}

TEST_F(SceneExtensions, AnElementCoversTheSamePixelsOnAnOverlayAndBeforeACamera) {
    Screen::SetWindowSize(540, 960);
    const auto root = Spawn(R"({ "Rect": "Fill", "Canvas": {}, "Children": [
        { "Name": "Box", "Rect": { "Anchor": "BottomLeft", "Position": [100, 200], "Size": [100, 50] } }] })");
    const auto canvas = root->GetComponent<Canvas>();
    const RectTransform& box = root->GetTransform().Child(0).GetRectTransform();
    RunFrames();
    // The canvas is drawn at half scale in this window, so position 100, 200 becomes 50, 100.
    EXPECT_EQ(ToWorldSpace(box), (Rect{50, 100, 50, 25}));
    const auto [offset, scale] =
        TransformToMatchInScreenSpace(box, root->GetRectTransform(), *canvas, {60, 80, 100, 25});
    // The offset is in pixels, 60 - 50 and 80 - 100, while the scale compares sizes, 100 / 50 and
    // 25 / 25.
    EXPECT_TRUE(offset.IsNear({10, -20}));
    EXPECT_EQ(scale, (Vector2{2, 1}));

    // The camera stands off the origin, so world coordinates cannot pass for pixels by chance in
    // camera mode.
    canvas->SetCamera(Spawn(R"({ "Position": [3, 4, -10], "Camera": {} })")->GetComponent<Camera>());
    for (const CanvasMode mode : {CanvasMode::Overlay, CanvasMode::Camera}) {
        canvas->SetMode(mode);
        RunFrames();
        EXPECT_LT(Vector2::Distance(ToScreenSpace(box).Min(), {50, 100}), 0.01f);
        EXPECT_LT(Vector2::Distance(ToScreenSpace(box).Size(), {50, 25}), 0.01f);
    }
}

TEST_F(SceneExtensions, PlayingAnUnknownClipAddsIt) {
    const auto clip = New<AnimationClip>();
    clip->SetAssetPath("Clips/Wave");
    const auto player = Tree->AddComponent<ClipPlayer>();
    AnimatorExtensions::Play(*player, clip);
    // The clip is registered under the last part of its asset path.
    EXPECT_EQ(player->GetClip("Wave"), clip);
}

}
}

/*
 * Checks what Graphics::BuildFrame puts into a frame and in which order. Sprites carry a number in
 * their red channel, and DrawnMarks reads those numbers back from the vertices, so an expected
 * order is a plain list of integers. The tests change layers, groups, parents and active states,
 * then build a frame and compare. Others count allocations and draw calls, or look at material
 * copies and at the size sprites get in the atlas.
 */
#include "engine/camera/Camera.h"
#include "engine/math/Math.h"
#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Templates.h"
#include "support/AllocationCounter.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

/// Builds frames with no graphics device.
class DrawOrderTest : public EngineTest {
protected:
    // Sprites stand at z = 0, in front of this camera. Without it the frames would be empty, since
    // what no camera sees is left out.
    DrawOrderTest() { Spawn(R"({"Position": [0, 0, -10], "Camera": {}})"); }

    /// A sprite that can be told by its red channel.
    static Handle<SpriteRenderer> Add(int mark, Vector2 position, Handle<Transform> parent = {}) {
        const Handle<SpriteRenderer> renderer = SceneObject::Create("Sprite", parent)->AddComponent<SpriteRenderer>();
        renderer->Sprite = Assets::Require<Sprite>("Gallery/Drawing/Dot");
        // The mark has to fit in one byte, 0 to 255, because DrawnMarks reads back a single byte
        // of the colour.
        renderer->Color = Color::FromBytes(mark, 0, 0);
        renderer->GetTransform().SetLocalPosition2D(position);
        return renderer;
    }

    /// Units of five parts in a group each, made switched off as a pool makes them ahead.
    static std::vector<Handle<SceneObject>> MakeCrowd(int count, bool active) {
        std::vector<Handle<SceneObject>> crowd;
        for (int unit = 0; unit < count; ++unit) {
            const Handle<SceneObject> root = SceneObject::Create("Unit");
            root->AddComponent<SortingGroup>();
            for (int part = 0; part < 5; ++part) {
                Add(part + 1, {0.3f * static_cast<float>(unit), 0.1f * static_cast<float>(part)}, root->GetTransform());
            }
            // Switched off after its parts are added, so the parts have been set up before they
            // disappear.
            root->SetActive(active);
            crowd.push_back(root);
        }
        return crowd;
    }

    static std::vector<int> DrawnMarks() {
        const std::vector<GpuVertex>& vertices = Graphics::BuildFrame().Vertices;
        std::vector<int> marks;
        // A sprite is a quad of four vertices with the same colour, so one in four is enough. Red
        // is the lowest byte of the packed colour.
        for (size_t index = 0; index < vertices.size(); index += 4) {
            marks.push_back(static_cast<int>(vertices[index].Color & 0xFF));
        }
        return marks;
    }
};

// A crowd made ahead comes on screen in a frame that allocates nothing for its drawing order, once a crowd as large has
// been drawn before.
TEST_F(DrawOrderTest, ACrowdMadeAheadComesOnScreenWithoutAllocating) {
    // The first turn draws the whole crowd of 12, which lets the buffers grow to the size that the
    // measured frame needs.
    for (const Handle<SceneObject>& unit : MakeCrowd(12, true)) {
        Graphics::BuildFrame();
        Destroy(unit);
    }
    RunFrames(1);
    const std::vector<Handle<SceneObject>> crowd = MakeCrowd(12, false);
    Graphics::BuildFrame();
    for (const Handle<SceneObject>& unit : crowd) {
        unit->SetActive(true);
    }
    // Counting starts after the units are switched on, so it covers BuildFrame alone and not the
    // cost of SetActive.
    const AllocationCounter allocations;
    const std::vector<GpuVertex>& vertices = Graphics::BuildFrame().Vertices;
    EXPECT_EQ(allocations.Count(), 0);
    EXPECT_EQ(vertices.size(), 12u * 5u * 4u);
}

TEST_F(DrawOrderTest, SortsByLayerThenOrderThenHeightThenAge) {
    // Marks are numbered in the order in which they should be drawn but added in another. Layer
    // outweighs order, and order outweighs height: 1 lies lowest yet comes first, being on Ground.
    // At equal layer and order the higher sprite is drawn first, so 2 precedes 3 and 4.
    Add(6, {0, 5})->SortingLayer = "Effects";
    Add(5, {0, 5})->SortingOrder = 1;
    const Handle<SpriteRenderer> older = Add(3, {0, 0});
    Add(4, {0, 0});
    Add(2, {0, 1});
    Add(1, {0, -5})->SortingLayer = "Ground";
    // Switching off and on must not make a sprite younger. If it did, 3 would be drawn after 4,
    // which lies at the same spot.
    older->SetEnabled(false);
    older->SetEnabled(true);

    EXPECT_EQ(DrawnMarks(), (std::vector{1, 2, 3, 4, 5, 6}));
    // The layer name is checked when it is assigned, not later when a frame is sorted.
    EXPECT_THROW(older->SortingLayer = "Nowhere", Error);
}

TEST_F(DrawOrderTest, AGroupSortsAsOneForAsLongAsItHoldsItsMembers) {
    Transform& root = SceneObject::Create("Unit")->GetTransform();
    Add(1, {0, 0}, root);
    const Handle<SpriteRenderer> head = Add(2, {0, 2}, root);
    Add(3, {0, 1});
    // With no group each sprite sorts by its own height: 2, then 1, then 0.
    EXPECT_EQ(DrawnMarks(), (std::vector{2, 3, 1}));

    const Handle<SortingGroup> group = root.AddComponent<SortingGroup>();
    // The group sorts at the height of its root, 0, so 3 at height 1 now comes first. Inside the
    // group height does not count: 1 precedes 2 although 2 stands higher.
    EXPECT_EQ(DrawnMarks(), (std::vector{3, 1, 2}));

    // Leaving the root takes the sprite out of the group, and it sorts by its own height again.
    head->GetTransform().SetParent({});
    EXPECT_EQ(DrawnMarks(), (std::vector{2, 3, 1}));

    head->GetTransform().SetParent(root);
    // Removing just the group must hand its members back to sorting on their own.
    DestroyImmediate(group);
    EXPECT_EQ(DrawnMarks(), (std::vector{2, 3, 1}));

    DestroyImmediate(root.GetSceneObject());
    EXPECT_EQ(DrawnMarks(), (std::vector{3}));
}

TEST_F(DrawOrderTest, WhatNoCameraSeesIsNeitherDrawnNorVisible) {
    const Handle<SpriteRenderer> atEdge = Add(1, {5.6f, 0});
    const Handle<SpriteRenderer> outside = Add(2, {5.8f, 0});
    const Handle<SpriteRenderer> masked = Add(3, {0, 0});
    masked->GetSceneObject().SetLayer(9);
    // New sprites are on layer 0, so the mask hides just the one moved to layer 9, though it
    // stands in the middle of the view.
    Camera::Main()->CullingMask = LayerMask::Only(0);

    // Asked before this test builds a frame, so the answer does not depend on one having been
    // drawn.
    EXPECT_TRUE(atEdge->IsVisible());
    EXPECT_FALSE(outside->IsVisible());
    EXPECT_FALSE(masked->IsVisible());
    EXPECT_EQ(DrawnMarks(), (std::vector{1}));
}

// Culling reads the layer that the drawable keeps, so it has to follow every change of the object's layer.
TEST_F(DrawOrderTest, TheCameraSeesTheLayerThatAnObjectWasLastGivenWhetherShownOrSwitchedOff) {
    Camera::Main()->CullingMask = LayerMask::Only(0);
    const Handle<SceneObject> unit = MakeCrowd(1, true).front();
    const Handle<SpriteRenderer> alone = Add(9, {1, 0});
    // This is the unit's first part, mark 1, which is why 1 and 9 vanish once both move to layer
    // 9.
    const Handle<SpriteRenderer> part = unit->GetComponentInChildren<SpriteRenderer>();
    EXPECT_EQ(DrawnMarks(), (std::vector{1, 2, 3, 4, 5, 9}));

    alone->GetSceneObject().SetLayer(9);
    part->GetSceneObject().SetLayer(9);
    EXPECT_EQ(DrawnMarks(), (std::vector{2, 3, 4, 5}));

    // The layers change while one sprite is off through its parent and the other through its own
    // switch. Both ways must still pass the new layer on, or 1 and 9 would stay hidden when
    // switched on again.
    unit->SetActive(false);
    part->GetSceneObject().SetLayer(0);
    alone->SetEnabled(false);
    alone->GetSceneObject().SetLayer(0);
    unit->SetActive(true);
    alone->SetEnabled(true);
    EXPECT_EQ(DrawnMarks(), (std::vector{1, 2, 3, 4, 5, 9}));
}

TEST_F(DrawOrderTest, ACrowdWithEffectsOfItsOwnTakesADrawCallALayer) {
    for (int index = 0; index < 500; ++index) {
        const Handle<SceneObject> zombie = Instantiate(Templates::Require("Gallery/Drawing/Zombie"));
        // Twenty to a row, 25 rows: x runs from -4 to 3.6 and y from -8 to 6.4. The full count of
        // 500 zombies with five sprites each, 10,000 vertices, shows that none is culled.
        zombie->GetTransform().SetPosition2D({index % 20 * 0.4f - 4.0f, index / 20 * 0.6f - 8.0f});
        for (const Handle<SpriteRenderer>& part : zombie->GetComponentsInChildren<SpriteRenderer>()) {
            // Neighbours use different effects, and the amounts rise from 0 to 0.998. Even so the
            // frame must not be split by material, or there would be far more than two draw calls.
            part->OwnMaterial().SetFloat(index % 2 == 0 ? "_DissolveAmount" : "_Freeze", index / 500.0f);
        }
    }

    const DrawList& frame = Graphics::BuildFrame();

    EXPECT_EQ(frame.Vertices.size(), 500u * 5 * 4);
    EXPECT_EQ(frame.DrawCalls(), 2);
}

TEST_F(DrawOrderTest, AnOwnMaterialLeavesTheSharedOneAlone) {
    const Ref<Material> shared = Assets::Require<Material>("Materials/Swaying");
    const Handle<SpriteRenderer> renderer = Add(1, {});
    EXPECT_FALSE(renderer->CurrentMaterial().HasProperty("_RippleSpeed"));
    renderer->SharedMaterial = shared;

    // The write goes to the renderer's own copy, so the shared material keeps its 2.0 for whoever
    // else uses it.
    renderer->OwnMaterial().SetFloat("_RippleSpeed", 0.0f);

    EXPECT_EQ(shared->GetFloat("_RippleSpeed"), 2.0f);
    // A second call must return the same copy with its 0, not a fresh one taken from the shared
    // material.
    EXPECT_EQ(renderer->OwnMaterial().GetFloat("_RippleSpeed"), 0.0f);
    EXPECT_TRUE(renderer->OwnMaterial().HasProperty("_Phase"));
    // A property name that is not known is refused at parsing, so a typing slip cannot pass
    // unnoticed.
    EXPECT_THROW(Assets::Parse<Material>(R"({"$type": "Material", "Properties": {"_Typo": 1}})"), Error);
}

TEST_F(DrawOrderTest, SpritesAreRasterisedAtTheirShownSizeAndAgainAfterAResize) {
    const Ref<Sprite> sprite = Assets::Require<Sprite>("Gallery/Drawing/Sand");
    const auto pixelsAt = [&](float scale) {
        const TextureRegion region = sprite->RegionAt(scale);
        // Region edges are fractions of a page stored as 0 to 65535, so this turns the width back
        // into pixels.
        return Math::RoundToInt((region.Right - region.Left) * Atlas::PageSize / 65535.0);
    };
    // Sizes go in doublings. A scale of 1.05 still makes do with 200 pixels, while 1.7 gets 400,
    // and very large scales stop at a cap.
    EXPECT_EQ(pixelsAt(1.05f), 200);
    EXPECT_EQ(pixelsAt(0.5f), 100);
    EXPECT_EQ(pixelsAt(1.7f), 400);
    EXPECT_EQ(pixelsAt(1000.0f), 566) << "about as wide as the screen";

    const int generation = Atlas::Generation();
    Screen::SetWindowSize(1920, 1080);
    // A new generation tells holders of a region that it is out of date and has to be asked for
    // again.
    EXPECT_NE(Atlas::Generation(), generation);
    // The picture keeps a 3:4 shape in a wide window: 1080 high gives 810 wide, with (1920 - 810)
    // / 2 = 555 left free on each side. Window y counts down and screen y up, so (555, 1080) is
    // the bottom left corner.
    EXPECT_EQ(Screen::Size(), (Vector2{810, 1080}));
    EXPECT_EQ(Screen::WindowToScreen({555, 1080}), Vector2::Zero);
    // Screen is reached through static calls, so a size left behind could reach tests that count
    // on 540 by 960.
    Screen::SetWindowSize(540, 960);
}

TEST_F(DrawOrderTest, ABrokenPictureNamesItsFile) {
    AddContent("art/Broken.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10"></svg>)");

    // The picture has a width but no height. Load reports that as a logged error and gives back
    // nothing instead of throwing; TakeError then finds the error by the file's name.
    EXPECT_FALSE(Assets::Load<Sprite>("Broken"));
    EXPECT_TRUE(TakeError("Broken"));
}

}
}

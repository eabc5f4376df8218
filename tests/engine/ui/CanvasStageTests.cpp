#include "UITest.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasStage.h"
#include "support/AllocationCounter.h"

#include <algorithm>
#include <string>

namespace engine {
namespace {

/// A panel, a stage with a figure of two sprites, and a cover that lies over both, inside a clipping well.
constexpr const char* Scene = R"(
  { "Name": "Well", "Rect": { "Size": [400, 300] }, "RectMask": {}, "Children": [
    { "Name": "Panel", "Rect": "Fill", "Image": { "Color": "#0a0000" } },
    { "Name": "Preview", "Rect": { "Size": [600, 200] }, "CanvasStage": { "Stage": "Stage", "Frame": [-2, 0, 4, 2] },
      "Children": [
        { "Name": "Stage", "Children": [
          { "Name": "Body", "Position": [0, 1], "SpriteRenderer": { "Sprite": "Gallery/Drawing/Dot", "Color": "#010000" } },
          { "Name": "Shadow", "SpriteRenderer": { "Sprite": "Gallery/Drawing/Dot", "Color": "#020000",
            "SortingLayer": "Shadows", "LeavesGroup": true } } ] } ] },
    { "Name": "Cover", "Rect": { "Anchor": "Bottom", "Size": [100, 50] }, "Image": { "Color": "#140000" } } ] })";

/// Shapes a frame draws, each told by the red channel of its first vertex.
std::vector<int> DrawnMarks(const DrawList& frame) {
    std::vector<int> marks;
    for (size_t index = 0; index < frame.Vertices.size(); index += 4) {
        marks.push_back(static_cast<int>(frame.Vertices[index].Color & 0xFF));
    }
    return marks;
}

/// The first vertex with that mark.
const GpuVertex& VertexMarked(const DrawList& frame, int mark) {
    const auto found =
        std::ranges::find_if(frame.Vertices, [&](const GpuVertex& v) { return (v.Color & 0xFF) == mark; });
    EXPECT_NE(found, frame.Vertices.end());
    return *found;
}

class CanvasStageTest : public UITest {};

TEST_F(CanvasStageTest, AFigureIsDrawnAtTheStagesPlaceInTheCanvasOrderAndNowhereElse) {
    Spawn(R"({ "Position": [0, 0, -10], "Camera": {} })");
    Show(Scene);

    const DrawList& frame = Graphics::BuildFrame();
    // The shadow sorts below the body by its layer, yet stays on the stage; the cover still lies over both.
    EXPECT_EQ(DrawnMarks(frame), (std::vector{10, 2, 1, 20}));
    // The frame's 4 x 2 units fill the 600 x 200 rectangle's height: 100 pixels a unit, around the screen's middle.
    const GpuVertex& body = VertexMarked(frame, 1);
    EXPECT_NEAR(Node("Stage").GetTransform().LocalScale().X, 100.0f, 0.01f);
    EXPECT_NEAR(body.Position.X, 540.0f, 60.0f);
    EXPECT_NEAR(body.Position.Y, 960.0f, 60.0f);
}

TEST_F(CanvasStageTest, AFigureIsClippedByTheMasksAroundIt) {
    Show(Scene);
    const DrawList& frame = Graphics::BuildFrame();
    const auto index = static_cast<uint32_t>(&VertexMarked(frame, 1) - frame.Vertices.data());
    const auto drawsIt = [&](const DrawBatch& batch) {
        return std::ranges::any_of(std::span(frame.Indices).subspan(batch.FirstIndex, batch.IndexCount),
                                   [&](uint32_t each) { return each == index; });
    };
    const auto batch = std::ranges::find_if(frame.Batches, drawsIt);
    ASSERT_NE(batch, frame.Batches.end());
    EXPECT_NEAR(batch->Clip.Width, 400.0f, 0.5f);
    EXPECT_NEAR(batch->Clip.Height, 300.0f, 0.5f);
}

TEST_F(CanvasStageTest, AHiddenStageDrawsNothingAndAShownOneAllocatesNothing) {
    // Without the well's clip, whose stack the painter builds anew each frame.
    std::string scene = Scene;
    scene.erase(scene.find(R"("RectMask": {}, )"), std::string_view(R"("RectMask": {}, )").size());
    Show(scene);
    SceneObject& preview = Node("Preview");
    Transform& body = Node("Body").GetTransform();
    preview.SetActive(false);
    RunFrames();
    EXPECT_EQ(DrawnMarks(Graphics::BuildFrame()), (std::vector{10, 20}));

    preview.SetActive(true);
    RunFrames(2);
    Graphics::BuildFrame();
    const AllocationCounter allocations;
    for (int i = 0; i < 10; ++i) {
        body.SetLocalPosition2D({0.1f * static_cast<float>(i), 1});
        Graphics::BuildFrame();
    }
    EXPECT_EQ(allocations.Count(), 0);
}

TEST_F(CanvasStageTest, AFigureFadesWithTheGroupsAroundIt) {
    Show(Scene);
    Node("Well").AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    const DrawList& frame = Graphics::BuildFrame();
    EXPECT_NEAR(static_cast<float>(VertexMarked(frame, 1).Color >> 24), 128.0f, 1.0f);
    // Shapes drawn after the stage are no fainter than the group makes them.
    EXPECT_NEAR(static_cast<float>(VertexMarked(frame, 20).Color >> 24), 128.0f, 1.0f);
}

TEST_F(CanvasStageTest, ALargerRectangleShowsTheFrameLarger) {
    Show(Scene);
    Node("Preview").GetRectTransform().SetSizeDelta({600, 400});
    RunFrames();
    // Now the frame's width decides: 600 / 4.
    EXPECT_NEAR(Node("Preview").GetComponent<CanvasStage>()->StageScale(), 150.0f, 0.01f);
    EXPECT_NEAR(Node("Stage").GetTransform().LocalScale().Y, 150.0f, 0.01f);
}

}
}

/*
 * Reads the vertices that labels put into a drawn frame, to check per-character control and the
 * cost of text that changes all the time.
 */
#include "UITest.h"
#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Label.h"

namespace engine {

namespace {

using LabelTest = UITest;

constexpr size_t VerticesPerOutlinedGlyph = 8;

TEST_F(LabelTest, CharactersCanBeHiddenAndMoved) {
    Show(R"({ "Name": "Text", "Label": "a <b>bc</b>" })");
    const Handle<Label> label = Node("Text").GetComponent<Label>();
    // Tags do not count but the space does: a, space, b, c. The space has no corners, so c follows
    // two glyphs of four corners each and starts at 8.
    EXPECT_EQ(label->CharacterCount(), 4);
    EXPECT_FALSE(label->GetCharacterInfo(1).IsVisible);
    EXPECT_EQ(label->GetCharacterInfo(3).FirstVertex, 8);
    const std::vector<GpuVertex> resting = Graphics::BuildFrame().Vertices;
    ASSERT_EQ(resting.size(), 3 * VerticesPerOutlinedGlyph);

    std::vector<Vector3> corners = label->Vertices();
    // Corners from 8 on belong to c, so a must stay where it was.
    for (size_t i = 8; i < corners.size(); ++i) {
        corners[i].Y += 10;
    }
    label->SetVertices(corners);
    const std::vector<GpuVertex> moved = Graphics::BuildFrame().Vertices;
    EXPECT_NEAR(moved.front().Position.Y, resting.front().Position.Y, 0.01f);
    EXPECT_NEAR(moved.back().Position.Y, resting.back().Position.Y + 10, 0.01f);

    // The limit counts the space too, which leaves two drawn glyphs, a and b.
    label->MaxVisibleCharacters = 3;
    EXPECT_EQ(Graphics::BuildFrame().Vertices.size(), 2 * VerticesPerOutlinedGlyph);
}

TEST_F(LabelTest, HundredsOfChangingNumbersShareADrawCallAndAnAtlasPage) {
    Spawn(R"({ "Position": [0, 0, -10], "Camera": {} })");
    const Handle<SceneObject> original = Spawn(R"({ "Canvas": "World", "Label": { "Size": 0.5 } })");
    std::vector<Handle<Label>> numbers;
    for (int i = 0; i < 300; ++i) {
        numbers.push_back(Instantiate(original)->GetComponent<Label>());
    }
    for (int frame = 0; frame < 100; ++frame) {
        for (size_t i = 0; i < numbers.size(); ++i) {
            // Numbers run from 100 to 100 + 299 + 99 = 498, always three digits, so 300 labels
            // draw 900 glyphs.
            numbers[i]->SetText(std::to_string(100 + i + frame));
            // Scales from 0.5 to 1.49 must not fill the atlas with a new copy of the digits for
            // each size.
            numbers[i]->GetTransform().SetLocalScale(Vector3::One * (0.5f + 0.01f * frame));
        }
        RunFrames();
        const DrawList& drawn = Graphics::BuildFrame();
        ASSERT_EQ(drawn.DrawCalls(), 1);
        ASSERT_EQ(drawn.Vertices.size(), 900 * VerticesPerOutlinedGlyph);
    }
    EXPECT_EQ(Atlas::PageCount(), 1);
}

}

}

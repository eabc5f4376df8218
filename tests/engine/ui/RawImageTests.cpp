/*
 * Builds frames with and without a texture on the image and counts the batches that sample it, so
 * a missing draw and a stray one both show.
 */
#include "UITest.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RawImage.h"

#include <algorithm>

namespace engine {
namespace {

class RawImageTest : public UITest {};

/// The batches that sample a texture.
int BatchesOf(const DrawList& frame, uint32_t texture) {
    return static_cast<int>(
        std::ranges::count_if(frame.Batches, [&](const DrawBatch& b) { return b.Texture == texture; }));
}

TEST_F(RawImageTest, ItShowsItsTextureOverItsRectangleAndNothingWithout) {
    Show(R"({ "Name": "Picture", "Rect": { "Size": [300, 150] }, "RawImage": {} })");
    const Handle<RawImage> picture = Node("Picture").GetComponent<RawImage>();
    const Ref<RenderTexture> texture = New<RenderTexture>(64, 32);
    // The texture exists here but the image does not hold it yet, so no batch may carry its id.
    EXPECT_EQ(BatchesOf(Graphics::BuildFrame(), texture->Id()), 0);

    picture->Texture = texture;
    const DrawList& frame = Graphics::BuildFrame();
    // An assertion, not an expectation: with no such batch the search below would yield the end
    // iterator, which must not be dereferenced.
    ASSERT_EQ(BatchesOf(frame, texture->Id()), 1);
    const auto batch =
        std::ranges::find_if(frame.Batches, [&](const DrawBatch& b) { return b.Texture == texture->Id(); });
    EXPECT_EQ(batch->IndexCount, 6u) << "one quad";
}

}
}

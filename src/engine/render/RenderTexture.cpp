/*
 * Hands out an id per texture and releases it with the object, and reports its size and region.
 */
#include "engine/render/RenderTexture.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Graphics.h"

#include <algorithm>

namespace engine {

namespace {

constexpr int LongestSide = 4096;

/// Never reset: the device, which outlasts a restart, knows textures by it.
uint32_t lastId = 0;

}

DESCRIBE(RenderTexture, Texture) {
    FIELD(_size);
}

RenderTexture::RenderTexture(int width, int height) : _id(++lastId), _size{width, height} {}

RenderTexture::~RenderTexture() {
    Graphics::ReleaseTexture(_id);
}

// The size stays stored as given and is clamped on reading, so 0 x 5000 counts as 1 x 4096.
Vector2 RenderTexture::PixelSize() const {
    return Vector2Int{std::clamp(_size.X, 1, LongestSide), std::clamp(_size.Y, 1, LongestSide)}.ToFloat();
}

TextureRegion RenderTexture::RegionAt(float scale) const {
    return {.Texture = _id, .Right = UINT16_MAX, .Top = UINT16_MAX};
}

}

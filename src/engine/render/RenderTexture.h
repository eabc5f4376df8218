#pragma once

#include "engine/reflect/TypeInfo.h"
#include "engine/render/Texture.h"

namespace engine {

/// A picture that a camera draws; see Camera::TargetTexture.
class RenderTexture final : public Texture {
public:
    /// In pixels, each brought into 1..4096.
    explicit RenderTexture(int width = 256, int height = 256);
    RenderTexture(const RenderTexture&) = delete;
    ~RenderTexture() override;

    uint32_t Id() const { return _id; }
    Vector2 PixelSize() const override;
    TextureRegion RegionAt(float scale) const override;

private:
    DESCRIBED;

    uint32_t _id = 0;
    Vector2Int _size;
};

}

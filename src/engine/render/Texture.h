#pragma once

#include "engine/math/Vector2.h"
#include "engine/reflect/Asset.h"
#include "engine/render/TextureRegion.h"

namespace engine {

/// A picture that shapes can be painted with: a Sprite or a RenderTexture.
class Texture : public Asset {
public:
    /// In the picture's own pixels, whatever size it is shown at.
    virtual Vector2 PixelSize() const = 0;
    /// The picture, sharp when one of its pixels covers `scale` pixels of the screen. Use it within the frame.
    virtual TextureRegion RegionAt(float scale) const = 0;
};

}

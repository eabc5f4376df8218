#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// Shows a whole texture stretched over its rectangle, such as the picture a camera draws into a RenderTexture.
/// Nothing shows while it has no texture.
class RawImage final : public Graphic {
public:
    Ref<engine::Texture> Texture;

    void Paint(Painter& painter, Color tint) override;

private:
    DESCRIBED;
};

}

#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Image;
class SpriteRenderer;

}

namespace game {

/// Shows a figure made of sprite renderers in the UI: each gets an image that follows its sprite.
class SpriteRenderersToImages final : public Component {
private:
    void WhenStarted() override;
    void EachFrame() override;
    void CopySprites() const;

    std::vector<Handle<SpriteRenderer>> _sprites;
    std::vector<Handle<Image>> _images;  ///< In step with the renderers.
};

}

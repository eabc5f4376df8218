#pragma once

#include "engine/scene/Component.h"
#include "modes/mining/dig/screen/ISpritesList.h"

#include <vector>

namespace engine {
class Image;
}

namespace game {

/// Shows a stack of sprites on the images below its object, one image a sprite, later ones over earlier ones, and
/// makes more images by copying the first when the stack grows.
class CellImagesUI final : public Component {
public:
    /// An image with the alpha its template gave it; a sprite's alpha scales it.
    struct ImageWithOriginalAlpha {
        Handle<engine::Image> Image;
        float OriginalAlpha = 1.0f;
    };

    /// Follows the list's changes from now on; none hides every image.
    void SetTo(Ref<IReadOnlySpritesList> visibleSprites);
    const IReadOnlySpritesList* VisibleSprites() const { return _visibleSprites.Get(); }
    /// The images that show a sprite now.
    int ActiveCount() const { return _activeCount; }

private:
    std::vector<ImageWithOriginalAlpha> _images;
    int _activeCount = 0;
    Ref<IReadOnlySpritesList> _visibleSprites;

    void WhenCreated() override;
    void RefreshImages();
    ImageWithOriginalAlpha& TakeImage(std::size_t index);
};

}

/*
 * Gathers the sprite renderers once, at the start, and gives each an image on the same object.
 * Their sprites are then copied across every frame, so renderers added later get no image.
 */
#include "presentation/widgets/layout/SpriteRenderersToImages.h"

#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace game {

DESCRIBE(SpriteRenderersToImages, Component) {}

void SpriteRenderersToImages::WhenStarted() {
    _sprites = GetComponentsInChildren<SpriteRenderer>(Inactive::Include);
    for (const Handle<SpriteRenderer>& renderer : _sprites) {
        _images.push_back(renderer->AddComponent<Image>());
    }
    CopySprites();
}

void SpriteRenderersToImages::EachFrame() {
    CopySprites();
}

void SpriteRenderersToImages::CopySprites() const {
    for (size_t index = 0; index < _images.size(); ++index) {
        // Both lists share indices, so a pair that has lost either side is skipped and not
        // removed.
        if (_sprites[index] && _images[index]) {
            _images[index]->SetSprite(_sprites[index]->Sprite);
        }
    }
}

}

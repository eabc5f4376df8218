/*
 * Draws a sprite list with a pool of child images, collected once at creation and reused on each
 * change of the list. Visible sprites take images from the front of the pool, and images left over
 * from the previous refresh are switched off.
 */
#include "modes/mining/dig/screen/CellImagesUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace game {

DESCRIBE(CellImagesUI, Component) {}

void CellImagesUI::WhenCreated() {
    for (const Handle<engine::Image>& image : GetComponentsInChildren<engine::Image>(engine::Inactive::Include)) {
        // The search also returns an image on this very object; pooling it would let a refresh
        // switch off the whole stack.
        if (&image->GetSceneObject() == &GetSceneObject()) {
            continue;
        }
        _images.push_back(ImageWithOriginalAlpha{image, image->Alpha()});
        image->GetSceneObject().SetActive(false);
    }
}

void CellImagesUI::SetTo(Ref<IReadOnlySpritesList> visibleSprites) {
    if (_visibleSprites) {
        // Must happen before the pointer is replaced, or the old list would go on triggering
        // refreshes here.
        _visibleSprites->OnChanged().Remove(this, &CellImagesUI::RefreshImages);
    }
    _visibleSprites = std::move(visibleSprites);
    if (_visibleSprites) {
        _visibleSprites->OnChanged().Add(this, &CellImagesUI::RefreshImages);
    }
    RefreshImages();
}

void CellImagesUI::RefreshImages() {
    std::size_t used = 0;
    if (_visibleSprites) {
        for (const VisibleSprite& sprite : _visibleSprites->SortedSprites()) {
            if (!sprite.Sprite || sprite.Alpha <= 0.0f) {
                continue;
            }
            // Without a first image there is nothing for TakeImage to copy.
            if (_images.empty()) {
                break;
            }
            ImageWithOriginalAlpha& image = TakeImage(used);
            image.Image->GetSceneObject().SetActive(true);
            image.Image->SetSprite(sprite.Sprite);
            image.Image->SetAlpha(image.OriginalAlpha * sprite.Alpha);
            ++used;
        }
    }
    // Going from five sprites to three hides only indexes 3 and 4.
    for (std::size_t index = used; index < static_cast<std::size_t>(_activeCount); ++index) {
        _images[index].Image->GetSceneObject().SetActive(false);
    }
    _activeCount = static_cast<int>(used);
}

CellImagesUI::ImageWithOriginalAlpha& CellImagesUI::TakeImage(std::size_t index) {
    while (_images.size() <= index) {
        // Fetched anew in each pass, because push_back may move the elements. The alpha comes from
        // the record, as the image's current one may already be scaled by a sprite.
        const ImageWithOriginalAlpha& first = _images.front();
        const Handle<engine::Image> copy = Instantiate(first.Image, first.Image->GetTransform().Parent());
        _images.push_back(ImageWithOriginalAlpha{copy, first.OriginalAlpha});
    }
    return _images[index];
}

}

/*
 * Compares the image's current sprite with From and sets To on a match, so a repeated call leaves
 * the image as the first one left it.
 */
#include "meta/menu/ReplaceSpriteInImage.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace game {

DESCRIBE(ReplaceSpriteInImage, Component) {
    FIELD(Image);
    FIELD(From);
    FIELD(To);
    METHOD(Replace);
}

void ReplaceSpriteInImage::Replace() {
    if (Image->GetSprite() == From) {
        Image->SetSprite(To);
    }
}

}

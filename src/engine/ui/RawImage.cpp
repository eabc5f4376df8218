/*
 * Draws its texture across the local rectangle, in its own color multiplied by the tint, and skips
 * a rectangle without area.
 */
#include "engine/ui/RawImage.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Painter.h"

namespace engine {

DESCRIBE(RawImage, Graphic) {
    FIELD(Texture).Optional();
}

void RawImage::Paint(Painter& painter, Color tint) {
    const Rect rect = LocalRect();
    if (!Texture || rect.Width <= 0 || rect.Height <= 0) {
        return;
    }
    painter.DrawTexture(*Texture, rect, GetColor() * tint);
}

}

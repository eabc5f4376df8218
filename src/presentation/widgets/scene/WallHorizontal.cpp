/*
 * Copies a rectangle's size onto the sprites of a wall and moves its top and outline to match.
 * UpdateDimensions has to be called after each change of the rectangle, while UpdateWidth and
 * UpdateHeight also work without one.
 */
#include "presentation/widgets/scene/WallHorizontal.h"

#include "core/extensions/TransformExtensions.h"
#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/RectTransform.h"

namespace game {

DESCRIBE(WallHorizontal, Component) {
    FIELD(rectTransform).Optional();
    FIELD(baseChild).Optional();
    FIELD(bodyChild).Optional();
    FIELD(topChild).Optional();
    FIELD(outlineChild).Optional();
    FIELD(baseSpriteRenderer).Optional();
    FIELD(bodySpriteRenderer).Optional();
    FIELD(topSpriteRenderer).Optional();
    FIELD(outlineSpriteRenderer).Optional();
    METHOD(UpdateDimensions);
}

static constexpr float OutlineMargin = 0.05f;
static constexpr float BaseHeight = 0.5f;

void WallHorizontal::UpdateDimensions() {
    if (rectTransform) {
        UpdateWidth(rectTransform->SizeDelta().X);
        UpdateHeight(rectTransform->SizeDelta().Y);
    }
}

void WallHorizontal::UpdateWidth(float width) {
    for (const Handle<SpriteRenderer>& part : {baseSpriteRenderer, bodySpriteRenderer, topSpriteRenderer}) {
        if (part) {
            part->Size.X = width;
        }
    }
    if (outlineSpriteRenderer) {
        outlineSpriteRenderer->Size.X = width + OutlineMargin;
    }
}

void WallHorizontal::UpdateHeight(float height) {
    if (bodySpriteRenderer) {
        // Only the body stretches upwards, with 0.5 left for the base: a height of 3 gives a body
        // of 2.5.
        bodySpriteRenderer->Size.Y = height - BaseHeight;
    }
    if (topChild) {
        // Heights count from the parent's origin, so the top sits at the full height.
        TransformExtensions::SetLocalY(*topChild, height);
    }
    if (outlineSpriteRenderer) {
        outlineSpriteRenderer->Size.Y = height + OutlineMargin;
    }
    if (outlineSpriteRenderer && outlineChild) {
        // The outline's place is half the height: for a height of 3 it is 3.05 tall and sits at
        // 1.5.
        TransformExtensions::SetLocalY(*outlineChild, height * 0.5f);
    }
}

}

#pragma once

#include "engine/scene/Component.h"

namespace engine {

class SpriteRenderer;

}

namespace game {

/// Sizes the four parts of a piece of wall to a rectangle, when asked to. Every part is optional.
class WallHorizontal final : public Component {
public:
    Handle<RectTransform> rectTransform;
    Handle<Transform> baseChild;
    Handle<Transform> bodyChild;
    Handle<Transform> topChild;
    Handle<Transform> outlineChild;
    Handle<SpriteRenderer> baseSpriteRenderer;
    Handle<SpriteRenderer> bodySpriteRenderer;
    Handle<SpriteRenderer> topSpriteRenderer;
    Handle<SpriteRenderer> outlineSpriteRenderer;

    void UpdateDimensions();
    void UpdateWidth(float width);
    void UpdateHeight(float height);
};

}

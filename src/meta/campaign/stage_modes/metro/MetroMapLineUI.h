#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "meta/campaign/stage_modes/metro/MetroMap.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
}

namespace game {

/// A line of the metro map between a node and one of the next row's, drawn passed, open or closed.
class MetroMapLineUI final : public Component {
public:
    Handle<engine::Image> LineImage;  ///< Optional.
    Ref<engine::Sprite> PassedSprite;
    Ref<engine::Sprite> AvailableSprite;
    Ref<engine::Sprite> UnavailableSprite;
    Handle<engine::RectTransform> LineTransform;  ///< Optional: its own rectangle.
    int LineWidth = 12;

    /// Stretches the line from one point to the other, in its parent's space.
    void SetData(Vector2 from, Vector2 to, MetroNodeState state);
    Ref<engine::Sprite> GetSpriteForState(MetroNodeState state) const;
};

}

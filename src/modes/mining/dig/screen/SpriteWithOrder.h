#pragma once

#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"

#include <cstdint>

namespace game {

/// A sprite of a cell's stack with the order it is drawn in: lower first.
struct SpriteWithOrder {
    Ref<engine::Sprite> Sprite;  ///< May be none: such an entry shows nothing.
    std::int32_t Order = 0;
};

/// A sprite as it is shown now: fully, or part way through a fade.
struct VisibleSprite {
    Ref<engine::Sprite> Sprite;
    float Alpha = 1.0f;  ///< 0 to 1.
};

}

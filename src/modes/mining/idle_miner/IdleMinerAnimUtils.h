#pragma once

#include "engine/scene/Routine.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

/// The fade with which cleared objects of the idle miner leave the board.
class IdleMinerAnimUtils final {
public:
    /// Fades the renderer out over duration seconds, shrinking towards targetScale when asked, then destroys the
    /// target's object; a duration of 0 or less destroys it at once. Start it on the target.
    static Routine FadeOutAndDestroy(Handle<Component> target, Handle<engine::SpriteRenderer> renderer, float duration,
                                     bool scaleDown, float targetScale);
};

}

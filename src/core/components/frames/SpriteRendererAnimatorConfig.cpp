/*
 * Holds flip-books as stored data and hands them to animators through interfaces.
 */
#include "core/components/frames/SpriteRendererAnimatorConfig.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"

namespace game {

DESCRIBE(SpriteRendererAnimatorStateConfig, ISpriteRendererAnimatorStateConfig) {
    FIELD(_type);
    FIELD(_looped);
    FIELD(_framesPerSecond);
    FIELD(_sprites);
    FIELD(_sequence);
}

DESCRIBE(SpriteRendererAnimatorConfig, Asset, ISpriteRendererAnimatorConfig) {
    FIELD(_states);
}

float SpriteRendererAnimatorStateConfig::Length() const {
    // 12 sprites at 15 frames a second last 0.8 seconds.
    return _sprites.empty() ? 0.0f : static_cast<float>(_sprites.size()) / static_cast<float>(_framesPerSecond);
}

std::vector<Ref<ISpriteRendererAnimatorStateConfig>> SpriteRendererAnimatorConfig::States() const {
    // A vector of the concrete references does not convert to one of interface references, so each
    // call builds a new vector.
    return {_states.begin(), _states.end()};
}

}

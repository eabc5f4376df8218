/*
 * Runs the fade as a routine, one step per frame, checking after each wait that the target still
 * exists.
 */
#include "modes/mining/idle_miner/IdleMinerAnimUtils.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace game {

Routine IdleMinerAnimUtils::FadeOutAndDestroy(Handle<Component> target, Handle<engine::SpriteRenderer> renderer,
                                              float duration, bool scaleDown, float targetScale) {
    if (!target) {
        co_return;
    }
    const engine::Color startColor = renderer ? renderer->Color : engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
    const Vector3 startScale = target->GetTransform().LocalScale();
    float elapsed = 0.0f;
    // A duration of 0 or less skips the loop, which also keeps the division below from meeting
    // zero.
    while (elapsed < duration) {
        elapsed += Time::Delta();
        const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        if (renderer) {
            renderer->Color = {startColor.R, startColor.G, startColor.B, 1.0f - t};
        }
        if (scaleDown && target) {
            // Halfway towards a targetScale of 0.5 the factor is 1 + 0.5 * (0.5 - 1) = 0.75.
            target->GetTransform().SetLocalScale(startScale * (1.0f + t * (targetScale - 1.0f)));
        }
        co_yield NextFrame;
        // The target can be destroyed during the wait.
        if (!target) {
            co_return;
        }
    }
    Destroy(target->GetSceneObject());
}

}

#pragma once

#include "engine/scene/Component.h"

namespace game {

class SceneObjectPool;

/// An effect that goes back to its pool by itself. Take it from the pool by this component, then call Init.
class ReturnToSceneObjectPoolWithDelay final : public Component {
public:
    float Delay = 0.0f;  ///< Scaled seconds.
    Handle<SceneObjectPool> Pool;

    void Init(Handle<SceneObjectPool> pool);
    void ReturnToPool();
};

}

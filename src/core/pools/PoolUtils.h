#pragma once

#include "engine/scene/SceneObject.h"

namespace game::PoolUtils {

inline constexpr Vector3 DefaultOffscreenPosition = {99999.0f, 99999.0f, 0.0f};

/// Where idle instances of an IOffscreenPoolable wait, in the world.
inline Vector3 OffscreenPosition = DefaultOffscreenPosition;

/// Destroys the scene object of each component that is still alive.
template <class Range>
void DestroyObjects(const Range& components) {
    for (const auto& component : components) {
        if (component) {
            Destroy(component->GetSceneObject());
        }
    }
}

}

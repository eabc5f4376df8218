#pragma once

#include "engine/math/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace game::PoolUtils {

inline constexpr Vector3 DefaultOffscreenPosition = {99999.0f, 99999.0f, 0.0f};

/// Where idle instances of an IOffscreenPoolable wait, in the world.
inline Vector3 OffscreenPosition = DefaultOffscreenPosition;

/// While one lives, objects are made ahead of their use: afterwards the global random source and the seeds of particle
/// systems go on as if they had not been made. Each such object calls ActAsMadeNow at its first use. An object whose
/// creation draws from the global source draws that again at its first use itself.
class MakingAhead {
public:
    MakingAhead() = default;
    MakingAhead(const MakingAhead&) = delete;
    MakingAhead& operator=(const MakingAhead&) = delete;

private:
    Random::Aside _draws;
    ParticleSystem::SeedsAside _seeds;
};

/// Gives an object that was made ahead of its use the particle seeds and the place in the drawing order of one made
/// now, before it wakes.
void ActAsMadeNow(const SceneItem& instance);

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

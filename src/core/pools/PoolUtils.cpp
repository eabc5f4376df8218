/*
 * Refreshes pre-made instances, using search lists that are shared between calls and emptied after
 * each.
 */
#include "core/pools/PoolUtils.h"

#include "engine/object/Statics.h"
#include "engine/render/Drawable.h"

namespace game::PoolUtils {

namespace {

/// The room of the searches of ActAsMadeNow.
std::vector<Handle<ParticleSystem>> foundParticles;
std::vector<Handle<Drawable>> foundDrawables;

}

ON_RESET {
    OffscreenPosition = DefaultOffscreenPosition;
    foundParticles = {};
    foundDrawables = {};
}

// Inactive children are included, because the instance is still asleep at this point.
void ActAsMadeNow(const SceneItem& instance) {
    instance.GetComponentsInChildren<ParticleSystem>(foundParticles, Inactive::Include);
    for (const Handle<ParticleSystem>& particles : foundParticles) {
        particles->Reseed();
    }
    instance.GetComponentsInChildren<Drawable>(foundDrawables, Inactive::Include);
    Drawable::RenewAges(foundDrawables);
    // Clearing drops the handles but keeps the capacity for the next call.
    foundParticles.clear();
    foundDrawables.clear();
}

}

/*
 * Passes stop and launch on to one particle system, and does nothing when none was assigned or
 * found on creation.
 */
#include "battle/units/weapons/WeaponAttackFx.h"

#include "engine/reflect/Describe.h"
#include "engine/render/ParticleSystem.h"

namespace game {

DESCRIBE(WeaponAttackFx, Component) {
    FIELD(Detached);
    FIELD(ParticleSystem).Optional();
}

void WeaponAttackFx::WhenCreated() {
    // A system set in the data takes precedence over the search.
    if (!ParticleSystem) {
        ParticleSystem = GetComponentInChildren<engine::ParticleSystem>();
    }
}

void WeaponAttackFx::Stop() {
    if (ParticleSystem) {
        ParticleSystem->Stop();
    }
}

void WeaponAttackFx::Launch() {
    if (ParticleSystem) {
        ParticleSystem->Play();
    }
}

}

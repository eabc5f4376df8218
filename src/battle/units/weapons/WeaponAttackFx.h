#pragma once

#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// The particles that a weapon gives off with each attack.
class WeaponAttackFx final : public Component {
public:
    bool Detached = false;                          ///< Each attack leaves a copy behind, which must destroy itself.
    Handle<engine::ParticleSystem> ParticleSystem;  ///< By default the first at or below it.

    /// The particles that are out live on.
    void Stop();
    void Launch();

private:
    void WhenCreated() override;
};

}

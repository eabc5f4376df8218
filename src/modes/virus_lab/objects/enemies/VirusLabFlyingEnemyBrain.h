#pragma once

#include "core/interfaces/IUpdatable.h"
#include "engine/math/Vector2.h"
#include "modes/virus_lab/objects/enemies/VirusLabFlyingSettings.h"

#include <limits>

namespace game {

class SystemRandom;
class Unit;
class VirusLabEnemyHealing;

/// Circles near the hero without attacking, flees for a moment when hit, and heals when left alone.
class VirusLabFlyingEnemyBrain final : public IUpdatable {
public:
    Handle<game::Unit> Unit;
    VirusLabFlyingSettings Settings;
    Ref<VirusLabEnemyHealing> Healing;
    Ref<SystemRandom> Random;
    Vector2 MoveTarget;
    bool Escaping = false;
    bool Dead = false;
    float LastDamagedTime = std::numeric_limits<float>::lowest();

    VirusLabFlyingEnemyBrain(game::Unit& unit, const VirusLabFlyingSettings& settings);

    void Update(float deltaTime) override;
    /// A new target around the hero.
    void SetNextTarget();

private:
    Vector2 HeroPosition() const;
    void OnDamaged();
    void OnDeath();
};

}

#pragma once

#include "modes/virus_lab/objects/enemies/VirusLabEnemyBrain.h"

namespace game {

class Hero;
struct Damage;

/// Attacks the hero when it comes within sight or hits it, and backs off for the touch cooldown after each hit.
class VirusLabAggressiveEnemyBrain final : public VirusLabEnemyBrain {
public:
    Handle<game::Hero> Hero;
    float RetreatEndTime = std::numeric_limits<float>::lowest();

    VirusLabAggressiveEnemyBrain(game::Unit& unit, Vector2 center, VirusLabSpawnPoint& spawnPoint);

    bool ShouldBeActive() override;
    void UpdateActive() override;
    bool IsAggressive() const override { return true; }
    bool IsRetreating() const;

private:
    void OnHeroDamaged(const Damage& damage);
    void OnUnitDestroyed();
};

}

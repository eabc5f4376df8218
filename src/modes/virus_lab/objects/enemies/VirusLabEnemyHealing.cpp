/*
 * Restores health to an enemy once enough battle time has passed since it was last a weapon target
 * candidate or was last damaged. The first of these times is kept here, so each enemy needs its
 * own instance.
 */
#include "modes/virus_lab/objects/enemies/VirusLabEnemyHealing.h"

#include "battle/runtime/core/Battle.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/unit/Unit.h"
#include "modes/virus_lab/objects/enemies/VirusLabWeaponTargets.h"
#include "modes/virus_lab/state/VirusLabConfig.h"
#include "modes/virus_lab/world/VirusLabBattle.h"

#include <algorithm>

namespace game {

void VirusLabEnemyHealing::Update(Unit& unit, float lastDamagedTime, float deltaTime) {
    const Ref<VirusLabBattle>& world = VirusLabBattle::Active;
    if (!Battle::Active || !world || !unit.Health) {
        return;
    }
    const float now = Battle::Active->Time;
    if (world->WeaponTargets && world->WeaponTargets->IsTargetCandidate(unit)) {
        LastInHeroRangeTime = now;
        return;
    }
    const Ref<VirusLabConfig>& config = VirusLabBattle::Config();
    if (!config || config->EnemyHealPercent <= 0.0f) {
        return;
    }
    // The later event counts: out of reach since 10 and hurt at 12, with a delay of 3, healing
    // begins at 15.
    const float quietSince = std::max(LastInHeroRangeTime, lastDamagedTime);
    UnitHealth& health = *unit.Health;
    if (now - quietSince < config->EnemyHealDelay || health.Health >= health.MaxHealth()) {
        return;
    }
    // With a maximum of 200, 5 percent and a frame of 0.1 seconds, this heals 1 point.
    health.Heal(health.MaxHealth() * config->EnemyHealPercent * 0.01f * deltaTime, true, false);
}

}

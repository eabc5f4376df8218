/*
 * Chases the hero and backs away after hurting it. The base Update asks ShouldBeActive before each
 * UpdateActive, which is why the latter uses the hero unchecked. Damage to the hero arrives
 * through its health event, and hits dealt by this unit set RetreatEndTime, which UpdateActive
 * compares with the battle time.
 */
#include "modes/virus_lab/objects/enemies/VirusLabAggressiveEnemyBrain.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/Damage.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/unit/Unit.h"
#include "modes/virus_lab/objects/enemies/VirusLabSpawnPoint.h"
#include "modes/virus_lab/scripting/cutscenes/VirusLabCutscenes.h"
#include "modes/virus_lab/world/VirusLabBattle.h"

namespace game {

VirusLabAggressiveEnemyBrain::VirusLabAggressiveEnemyBrain(game::Unit& unit, Vector2 center,
                                                           VirusLabSpawnPoint& spawnPoint)
    : VirusLabEnemyBrain(unit, center, spawnPoint) {
    Hero = Battle::Active ? Battle::Active->Hero.Get() : nullptr;
    if (Hero && Hero->Health) {
        Hero->Health->OnDamageReceived.Add(this, &VirusLabAggressiveEnemyBrain::OnHeroDamaged);
    }
    // The damage subscription lies on the hero's health, not on this unit, so it has to be removed
    // when the unit is destroyed.
    unit.OnDestroy.Add(this, &VirusLabAggressiveEnemyBrain::OnUnitDestroyed);
}

bool VirusLabAggressiveEnemyBrain::ShouldBeActive() {
    if (!Hero || !Hero->Health || Hero->Health->IsDead) {
        return false;
    }
    const Ref<VirusLabBattle>& world = VirusLabBattle::Active;
    // A cutscene counts as a loss of interest, so an active enemy turns to Return.
    if (world && world->Cutscenes && world->Cutscenes->IsPlaying()) {
        return false;
    }
    const float distance = Vector2::Distance(UnitPosition(), Hero->Transform->Position);
    // A recent hit keeps the enemy active beyond VisionRadius until DamageMemory runs out.
    return distance <= Config->VisionRadius || RecentlyDamaged();
}

void VirusLabAggressiveEnemyBrain::UpdateActive() {
    const Vector2 offset = Hero->Transform->Position - UnitPosition();
    const float distance = offset.Magnitude();
    const Vector2 towardsHero = distance > 0.0f ? offset / distance : Vector2::Zero;
    // Tested before reach: a hero still close after the hit would otherwise make the enemy stand
    // still instead of backing off.
    if (IsRetreating()) {
        MoveInDirection(-towardsHero, Config->IdleSpeed);
        return;
    }
    // This distance is the spawn point's own setting, not the base brain's constant for wander
    // targets.
    if (distance <= Config->ReachDistance) {
        MoveInDirection(Vector2::Zero, Config->ActiveSpeed);
        return;
    }
    MoveInDirection(towardsHero, Config->ActiveSpeed);
}

bool VirusLabAggressiveEnemyBrain::IsRetreating() const {
    return BattleTime() < RetreatEndTime;
}

void VirusLabAggressiveEnemyBrain::OnHeroDamaged(const Damage& damage) {
    if (Unit && damage.Dealer.Get() == Unit.Get()) {
        // A hit at battle time 12 with a cooldown of 0.8 means retreat until 12.8; another hit in
        // between moves the end further on.
        RetreatEndTime = BattleTime() + Config->AttackCooldown;
    }
}

void VirusLabAggressiveEnemyBrain::OnUnitDestroyed() {
    if (Hero && Hero->Health) {
        Hero->Health->OnDamageReceived.Remove(this, &VirusLabAggressiveEnemyBrain::OnHeroDamaged);
    }
}

}

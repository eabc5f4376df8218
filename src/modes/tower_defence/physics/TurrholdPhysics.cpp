/*
 * Keeps a crowd of kinematic enemies apart and lets them hit bases, using a spatial hash in place
 * of the engine's collision response. Each step the hash is refilled from the living enemies, then
 * overlapping pairs are pushed apart, then each standing base looks for enemies within its reach.
 * The later two stages query the hash, so it must be rebuilt first. They also share one result
 * buffer, which each query clears before use.
 */
#include "modes/tower_defence/physics/TurrholdPhysics.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/spawning/EnemyConfig.h"
#include "battle/units/Damage.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/unit/IUnitMove.h"
#include "battle/units/unit/Unit.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Transform.h"
#include "modes/tower_defence/bases/TurrholdBase.h"
#include "modes/tower_defence/runtime/TurrholdBattle.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// A unit without a health component counts as dead, so code past this test may use Health freely.
bool IsDead(const Unit& unit) {
    return !unit.Health || unit.Health->IsDead;
}

/// Whether no scene runtime is fighting any longer, so that the rest of this step's contacts no longer count.
bool HasLeftFight() {
    return !TurrholdBattle::Active || TurrholdBattle::Active->State != TurrholdBattle::TurrholdState::Battle;
}

/// The enemy dies on the spot: a hit of its whole health that nobody dealt.
void KillOnBase(Unit& enemy) {
    Damage damage;
    // The value is exactly the health left, and defence is ignored so that it cannot reduce the
    // hit.
    damage.Value = enemy.Health->Health;
    damage.IgnoreDefence = true;
    enemy.Health->ReceiveDamage(damage, false, true, {});
}

}

TurrholdPhysics::TurrholdPhysics(float cellSize, float colliderScale) : Hash(cellSize), ColliderScale(colliderScale) {}

void TurrholdPhysics::StripEnemy(Unit& unit) {
    unit.Transform->SetKinematic();
    unit.Transform->EnableFullKinematicContacts();
    unit.Transform->DisableSolidCollider();
}

void TurrholdPhysics::DisableBaseTriggers(const std::vector<Handle<TurrholdBase>>& bases) {
    for (const Handle<TurrholdBase>& base : bases) {
        if (base && base->CircleCollider) {
            base->CircleCollider->SetEnabled(false);
        }
    }
}

void TurrholdPhysics::EnableKinematicContacts(PhysicsBody& body) {
    body.SetFullKinematicContacts(true);
}

void TurrholdPhysics::MoveEnemy(Unit& unit, Vector2 direction, float deltaTime) {
    // A negative multiplier counts as zero: it stops the enemy instead of sending it backwards.
    const float speed = unit.Move->Speed() * std::max(unit.Move->SpeedMultiplayer(), 0.0f);
    if (speed <= 0.0f || unit.MovementLocker.IsLocked()) {
        return;
    }
    unit.Transform->MovePosition(unit.Transform->Position + direction * speed * deltaTime);
}

float TurrholdPhysics::RadiusOf(const Unit& unit) const {
    // With the default scale of 0.7, a ColliderSize of 0.5 gives a radius of 0.35.
    return unit.Transform->ColliderSize * ColliderScale;
}

void TurrholdPhysics::Rebuild(const std::vector<Ref<Unit>>& enemies) {
    Hash.Clear();
    for (const Ref<Unit>& enemy : enemies) {
        if (!IsDead(*enemy)) {
            Hash.Insert(enemy, enemy->Transform->Position);
        }
    }
}

// Pushes are first summed for the whole crowd and only then applied, so every pair is measured
// from the same positions and the order of the enemies does not shift anyone midway.
void TurrholdPhysics::ResolveAvoidance(const std::vector<Ref<Unit>>& enemies, float pushStrength) {
    ResetPushes(enemies);
    if (enemies.empty()) {
        return;
    }
    for (int i = 0; i < static_cast<int>(enemies.size()); i++) {
        PushPairsOf(i, enemies);
    }
    ApplyPushes(enemies, pushStrength);
}

void TurrholdPhysics::ResetPushes(const std::vector<Ref<Unit>>& enemies) {
    const int count = static_cast<int>(enemies.size());
    // Doubling spares a growing crowd a new buffer each step: 10 enemies against a buffer of 8
    // make it 20, which lasts until the 21st. Entries past the current count may be stale and are
    // not read.
    if (static_cast<int>(PushBuffer.size()) < count) {
        PushBuffer.assign(static_cast<size_t>(count) * 2, Vector2());
    }
    IndexMap.clear();
    for (int i = 0; i < count; i++) {
        PushBuffer[i] = Vector2();
        IndexMap[enemies[i]->Id] = i;
    }
}

void TurrholdPhysics::PushPairsOf(int index, const std::vector<Ref<Unit>>& enemies) {
    Unit& unit = *enemies[index];
    const float radius = RadiusOf(unit);
    if (IsDead(unit) || radius < ZeroSize) {
        return;
    }
    const Vector2 position = unit.Transform->Position;
    QueryResults.clear();
    // The hash returns whole cells, including the unit itself, so the loop below filters by
    // identity, life and true distance.
    Hash.Query(position, 3.0f * radius, QueryResults);
    for (const Ref<Unit>& found : QueryResults) {
        Unit& other = *found;
        if (&other == &unit || IsDead(other)) {
            continue;
        }
        const auto entry = IndexMap.find(other.Id);
        const float otherRadius = RadiusOf(other);
        // Only the enemy with the lower index handles a pair, since it writes both pushes;
        // otherwise each overlap would count twice. An enemy missing from this step's list has no
        // slot in the buffer and is passed over.
        if (entry == IndexMap.end() || entry->second <= index || otherRadius < ZeroSize) {
            continue;
        }
        const Vector2 offset = position - other.Transform->Position;
        const float sum = radius + otherRadius;
        const float squared = offset.X * offset.X + offset.Y * offset.Y;
        // Touching circles do not overlap, and centres closer than 0.001 give no usable direction
        // to divide out.
        if (squared >= sum * sum || squared <= 0.000001f) {
            continue;
        }
        const float distance = std::sqrt(squared);
        const Vector2 direction = offset / distance;
        const float overlap = sum - distance;
        // Each side moves by the cube of the other's share of the summed radii, so the larger one
        // yields far less. Radii of 1 and 0.5 have shares of 2/3 and 1/3: the large enemy moves
        // 1/27 of the overlap, the small one 8/27. Equal radii move 1/8 each, so an overlap closes
        // over several steps rather than at once.
        const float otherShare = otherRadius / sum;
        const float ownShare = radius / sum;
        PushBuffer[index] += direction * overlap * (otherShare * otherShare * otherShare);
        PushBuffer[entry->second] -= direction * overlap * (ownShare * ownShare * ownShare);
    }
}

void TurrholdPhysics::ApplyPushes(const std::vector<Ref<Unit>>& enemies, float pushStrength) {
    for (int i = 0; i < static_cast<int>(enemies.size()); i++) {
        const Vector2 push = PushBuffer[i];
        // Pushes of 0.01 or shorter, measured before pushStrength is applied, are dropped.
        if (push.X * push.X + push.Y * push.Y > 0.0001f) {
            UnitTransform& transform = *enemies[i]->Transform;
            transform.Teleport(transform.Position + push * pushStrength);
        }
    }
}

void TurrholdPhysics::CheckBaseCollisions(const std::vector<Handle<TurrholdBase>>& bases) {
    for (const Handle<TurrholdBase>& base : bases) {
        // Fallen bases are skipped, and a false answer ends the check for all remaining bases too.
        if (base && base->CurrentHealth > 0.0f && !CheckBase(*base)) {
            return;
        }
    }
}

bool TurrholdPhysics::CheckBase(TurrholdBase& base) {
    // The collider's radius is local, so the base's world scale along X brings it to world units.
    const float reach = base.ColliderRadius() * base.GetTransform().WorldScale().X;
    const Vector2 centre = base.Position();
    QueryResults.clear();
    Hash.Query(centre, reach, QueryResults);
    for (const Ref<Unit>& found : QueryResults) {
        Unit& unit = *found;
        if (IsDead(unit)) {
            continue;
        }
        const Vector2 offset = unit.Transform->Position - centre;
        const float limit = reach + RadiusOf(unit);
        auto* enemy = Cast<EnemyConfig>(unit.Config.Get());
        // Only units configured as enemies carry the damage dealt to a base; others in reach are
        // ignored.
        if (offset.X * offset.X + offset.Y * offset.Y > limit * limit || !enemy) {
            continue;
        }
        base.TakeDamage(enemy->GetDamage(nullptr));
        KillOnBase(unit);
        // The hit may leave the unit alive; it is then removed through the battle, so that it
        // cannot damage the base again next step.
        if (!IsDead(unit) && Battle::Active) {
            Battle::Active->DestroyUnit(unit);
        }
        // That damage can bring the base down or end the fight, after which further contacts must
        // not count.
        if (base.CurrentHealth <= 0.0f || HasLeftFight()) {
            return false;
        }
    }
    return true;
}

}

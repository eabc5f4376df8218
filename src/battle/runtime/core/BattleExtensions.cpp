/*
 * Answers common questions about a battle: its clock, its hero and the units near a point. The
 * clock and the hero come from Battle::Active, and the guarded calls look at Battle::Dirty, while
 * the first two range searches work on the battle they are given. Those two compare squared
 * distances to unit positions; the physics search asks the colliders instead, so a large unit can
 * be found by its edge while its position is outside the circle.
 */
#include "battle/runtime/core/BattleExtensions.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/core/BattleStats.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/UnitRigidbody.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/unit/UnitMove.h"
#include "core/extensions/CollectionExtensions.h"
#include "core/extensions/Physics2DUtils.h"
#include "engine/physics/Collider.h"

namespace game {

namespace {

// Left squared to save the root, so callers compare it with range * range.
float SqrDistance(const Unit& unit, Vector2 position) {
    return (unit.Transform->Position - position).SqrMagnitude();
}

}

float BattleExtensions::BattleTime() {
    return Battle::Active ? Battle::Active->Time : 0.0f;
}

BattleStats& BattleExtensions::HeroStatistics() {
    return *Battle::Active->Hero->BattleStats;
}

Ref<UnitMove> BattleExtensions::HeroMove() {
    return Battle::Active && Battle::Active->Hero ? Cast<UnitMove>(Battle::Active->Hero->Move) : nullptr;
}

void BattleExtensions::InvokeInBattle(const Callback& action) {
    if (action && !Battle::Dirty) {
        action();
    }
}

void BattleExtensions::InvokeInBattle(const Event<>& event) {
    if (!Battle::Dirty) {
        event();
    }
}

Unit* BattleExtensions::GetNearestEnemyInRange(const Battle& battle, Vector2 position, float range,
                                               const std::function<bool(Unit&)>& filter) {
    Unit* nearest = nullptr;
    float nearestSqr = std::numeric_limits<float>::max();
    for (const Ref<Unit>& enemy : battle.Enemies) {
        const float sqr = SqrDistance(*enemy, position);
        // The border counts as inside: with a range of 5, an enemy at exactly 5 gives 25 <= 25.
        // The strict comparison with the best so far keeps the earlier of two equally near
        // enemies. The filter comes last and so runs only for enemies that would otherwise win.
        if (sqr <= range * range && sqr < nearestSqr && !(filter && filter(*enemy))) {
            nearest = enemy.Get();
            nearestSqr = sqr;
        }
    }
    return nearest;
}

// A coroutine, so the search advances only as the caller reads. It holds the battle by reference,
// which must therefore outlive the sequence.
LazySequence<Ref<Unit>> BattleExtensions::GetUnitsInRange(const Battle& battle, Vector2 position, float range,
                                                          UnitInRangeType unitType) {
    for (const UnitInRangeType side : {UnitInRangeType::Enemy, UnitInRangeType::Ally}) {
        const std::vector<Ref<Unit>>& units = side == UnitInRangeType::Enemy ? battle.Enemies : battle.Allies;
        const size_t count = HasFlag(unitType, side) ? units.size() : 0;
        // The count is taken when the side is reached, so units that join during the loop are not
        // visited. The comparison with the current size keeps the index valid when the list
        // shrinks: of 5 units at the start with 2 removed, the loop ends at 3.
        for (size_t i = 0; i < std::min(count, units.size()); ++i) {
            if (SqrDistance(*units[i], position) <= range * range) {
                co_yield units[i];
            }
        }
    }
    // The hero is touched only when asked for, so a battle without one can still be searched for
    // the other sides.
    if (HasFlag(unitType, UnitInRangeType::Hero) && SqrDistance(*battle.Hero, position) <= range * range) {
        co_yield battle.Hero;
    }
}

std::vector<Ref<Unit>> BattleExtensions::GetUnitsInRangeByPhysics(Vector2 position, float range, LayerMask layerMask) {
    if (static_cast<int32_t>(layerMask.Bits) < 1) {
        layerMask = Battle::Config->Layers.EnemyMask();
    }
    // The hits are left in a shared list, which the loop below must read before another overlap
    // query replaces them.
    Physics2DUtils::OverlapCircle(position, range, layerMask);

    std::vector<Ref<Unit>> units;
    for (const Handle<Collider>& collider : Physics2DUtils::Colliders) {
        if (Unit* unit = UnitRigidbody::UnitOf(*collider)) {
            // A unit with several colliders in the circle is hit once for each, but must be listed
            // once.
            CollectionExtensions::AddIfNew(units, unit);
        }
    }
    return units;
}

}

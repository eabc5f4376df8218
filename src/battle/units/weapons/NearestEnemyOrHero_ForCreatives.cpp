/*
 * Gives a unit's weapon at most one target, chosen anew on each call. Choose weighs the nearest
 * candidate in range, who may be the hero, against the target that the unit already has.
 */
#include "battle/units/weapons/NearestEnemyOrHero_ForCreatives.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleExtensions.h"
#include "battle/runtime/core/BattleTargets.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/weapons/IProjectileWeapon.h"
#include "core/values/FloatValue.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(NearestEnemyOrHero_ForCreatives, IWeaponFindTargetCreatorRanged) {}

Ref<IWeaponFindTarget> NearestEnemyOrHero_ForCreatives::Create(IProjectileWeapon& weapon, FloatValue& range) {
    const auto finder = New<NearestEnemyOrHero_ForCreatives>();
    finder->Unit = weapon.GetUnit();
    finder->Range = range.Value();
    return finder;
}

const std::vector<IWeaponFindTarget::Target>& NearestEnemyOrHero_ForCreatives::GetTargets(bool) {
    Targets.clear();
    // Choose relies on both the unit and the battle, so without either the list stays empty.
    if (game::Unit* chosen = Unit && Battle::Active ? Choose() : nullptr) {
        Targets.push_back({.Unit = chosen, .Point = chosen->Transform->TargetPosition});
    }
    return Targets;
}

Unit* NearestEnemyOrHero_ForCreatives::Choose() const {
    const Vector2 position = Unit->Transform->Position;
    // Leaves out the unit itself and everyone who is not an enemy, except the hero, who thus
    // competes with the enemies by distance.
    const auto isSkipped = [this](game::Unit& other) {
        return Unit == &other || (!other.IsEnemy && Battle::Active->Hero.Get() != &other);
    };
    game::Unit* enemy = BattleExtensions::GetNearestEnemyInRange(*Battle::Active, position, Range, isSkipped);
    game::Unit* ownTarget = Unit->Target ? Unit->Target->GetUnit().Get() : nullptr;
    // With no candidate in range the unit's own target is taken whatever its distance, or null if
    // it has none.
    if (!enemy) {
        return ownTarget;
    }
    // An own target that is no longer valid loses to the candidate without a comparison.
    if (!ownTarget || !Unit->Target->Valid()) {
        return enemy;
    }
    const auto distanceTo = [position](game::Unit& other) {
        return Vector2::Distance(position, other.Transform->Position);
    };
    // At equal distances the candidate wins over the unit's own target.
    return distanceTo(*ownTarget) < distanceTo(*enemy) ? ownTarget : enemy;
}

}

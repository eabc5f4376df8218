/*
 * Aims a weapon at its unit's current target, leading it by its velocity and scattering the shots.
 * The described object serves as a template: Create copies it for one weapon, and GetTargets then
 * refills or updates that copy's own list, which it returns by reference.
 */
#include "battle/units/weapons/HeroAsTarget.h"

#include "battle/runtime/core/BattleTargets.h"
#include "battle/units/unit/IUnitMove.h"
#include "battle/units/unit/Unit.h"
#include "battle/units/weapons/IProjectileWeapon.h"
#include "core/values/FloatValue.h"
#include "engine/math/Random.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(HeroAsTarget, IWeaponFindTargetCreatorRanged) {
    FIELD(LockHero);
    FIELD(RandomOffsetRadius);
    FIELD(MovePredictionSeconds);
    FIELD(ProjectilesCount);
}

Ref<IWeaponFindTarget> HeroAsTarget::Create(IProjectileWeapon& weapon, FloatValue& range) {
    const auto finder = New<HeroAsTarget>(*this);
    finder->Unit = weapon.GetUnit();
    // The range is read once, so later changes to the FloatValue do not reach this finder.
    finder->Range = range.Value();
    return finder;
}

const std::vector<IWeaponFindTarget::Target>& HeroAsTarget::GetTargets(bool ignoreRange) {
    const IBattleTarget* target = Unit ? Unit->Target.Get() : nullptr;
    const bool isValid = target && target->Valid();
    // Without LockHero the list is rebuilt in each call. With it the list survives, even through a
    // call that finds the target out of range.
    if (!isValid || !LockHero) {
        Targets.clear();
    }
    if (!isValid || (!ignoreRange && Unit->DistanceToTarget > Range)) {
        return Targets;
    }

    if (!Targets.empty()) {
        // A locked shot keeps its scatter offset but follows the target, with a newly drawn lead
        // time.
        for (Target& shot : Targets) {
            shot.Point = Predict(*target) + shot.RandomOffset;
        }
        return Targets;
    }
    for (int i = 0; i < ProjectilesCount; ++i) {
        const Vector2 predicted = Predict(*target);
        const Vector2 offset = Random::InsideUnitCircle() * RandomOffsetRadius;
        Targets.push_back({target->GetUnit(), predicted + offset, offset});
    }
    return Targets;
}

Vector2 HeroAsTarget::Predict(const IBattleTarget& target) const {
    const Handle<game::Unit> unit = target.GetUnit();
    const Vector2 velocity = unit && unit->Move ? unit->Move->Velocity() : Vector2::Zero;
    // A target moving at (2, 0) with a drawn time of 0.5 is aimed at 1 unit ahead. One without a
    // Move is aimed at where it stands.
    return target.Position() + velocity * MovePredictionSeconds.GetRandom();
}

}

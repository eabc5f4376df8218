/*
 * Picks random units in range as targets and, with AddPoints, fills the list up with random points
 * around the weapon. Each weapon's finder has its own generator for those points.
 */
#include "battle/units/weapons/RandomEnemyOrPoint.h"

#include "battle/runtime/spawning/CirclePointArea.h"
#include "battle/units/weapons/IProjectileWeapon.h"
#include "core/math/MinMax.h"
#include "core/random/SystemRandom.h"
#include "core/values/FloatValue.h"
#include "engine/math/Random.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"

namespace game {

DESCRIBE(RandomEnemyOrPoint, UnitTargetsBase, IWeaponFindTargetCreatorRanged) {
    FIELD(TargetsCount);
    FIELD(AddPoints);
    FIELD(MinRangeMultiplier);
}

Ref<IWeaponFindTarget> RandomEnemyOrPoint::Create(IProjectileWeapon& weapon, FloatValue& range) {
    const auto finder = New<RandomEnemyOrPoint>(*this);
    finder->_range = range;
    finder->_pointRandom = New<SystemRandom>();
    finder->Bind(weapon, range, "NearestEnemyOrRandomPoint", *weapon.ViewTransform());
    return finder;
}

const std::vector<IWeaponFindTarget::Target>& RandomEnemyOrPoint::GetTargets(bool) {
    const Vector2 center = OwnerPosition();
    // Asks for everyone in range, not just TargetsCount of them, as a smaller limit would leave
    // only the nearest to draw from.
    FillTargets(center, _unitsInRange, std::numeric_limits<int>::max());
    _result.clear();
    while (!_unitsInRange.empty() && std::ssize(_result) < TargetsCount) {
        // The upper bound has to be exclusive, since the size itself would be past the end. Each
        // unit drawn is then erased, so none is picked twice in one call.
        const auto picked = _unitsInRange.begin() + Random::Range(0, static_cast<int>(_unitsInRange.size()));
        _result.push_back(*picked);
        _unitsInRange.erase(picked);
    }

    // With a range of 10 and a multiplier of 0.5, the points lie between 5 and 10 away from the
    // center.
    const MinMax ring(_range->Value() * MinRangeMultiplier, _range->Value());
    while (AddPoints && std::ssize(_result) < TargetsCount) {
        _result.push_back({.Point = center + CirclePointArea::GetRandomPoint(ring, *_pointRandom)});
    }
    return _result;
}

}

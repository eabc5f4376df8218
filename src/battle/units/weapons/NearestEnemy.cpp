/*
 * Finds the nearest enemies for a weapon, with one finder that measures from the weapon's view and
 * one that measures from its owner's body. Create copies the configured finder and binds the copy
 * to the weapon; from then on GetTargets refills that copy's own result list. NearestEnemy can
 * then lengthen the list by repeating its entries.
 */
#include "battle/units/weapons/NearestEnemy.h"

#include "battle/runtime/core/ProfMarkers.h"
#include "battle/units/UnitRigidbody.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/unit/CirlceUnitsTrigger.h"
#include "battle/units/unit/Unit.h"
#include "battle/units/weapons/IProjectileWeapon.h"
#include "core/values/IValueGetter.h"
#include "engine/math/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"

namespace game {

DESCRIBE(NearestEnemy, UnitTargetsBase, IWeaponFindTargetCreatorRanged) {
    FIELD(TargetsCount);
    FIELD(TargetsCountF).Optional();
    FIELD(ProjectilesCount);
    FIELD(RepeatTargetsToCount);
}

Ref<IWeaponFindTarget> NearestEnemy::Create(IProjectileWeapon& weapon, FloatValue& range) {
    const auto finder = New<NearestEnemy>(*this);
    // The view must exist by now, since its transform is dereferenced.
    finder->Bind(weapon, range, "NearestEnemy", *weapon.ViewTransform());
    return finder;
}

const std::vector<IWeaponFindTarget::Target>& NearestEnemy::GetTargets(bool) {
    const auto scope = Prof::Start(ProfMarkersWeapon::NearestEnemyGetTargets);
    // The getter is asked on each call, so the count may change while the weapon is in use.
    const int count = TargetsCountF ? Math::ToInt(TargetsCountF->Get()) : TargetsCount;
    FillTargets(OwnerPosition(), _result, count);

    scope.Section(ProfMarkersWeapon::BuildTargetList);
    // Missing enemies are made up for first, and the completed list is multiplied after that. With
    // enemies A and B, a count of 3 and a ProjectilesCount of 2, A B becomes A B A and then A B A
    // A B A.
    if (RepeatTargetsToCount) {
        RepeatUpTo(count);
    }
    RepeatUpTo(static_cast<int>(_result.size()) * ProjectilesCount);
    return _result;
}

void NearestEnemy::RepeatUpTo(int count) {
    // The index runs on into the entries just added, which keeps the cycle going: A B filled up to
    // 5 gives A B A B A. An empty list stays empty, and one that is long enough is not cut.
    for (size_t i = 0; !_result.empty() && std::ssize(_result) < count; ++i) {
        _result.push_back(_result[i]);
    }
}

DESCRIBE(NearestEnemyToOwnerUnit, UnitTargetsBase, IWeaponFindTargetCreatorRanged) {
    FIELD(TargetsCount);
}

Ref<IWeaponFindTarget> NearestEnemyToOwnerUnit::Create(IProjectileWeapon& weapon, FloatValue& range) {
    const auto finder = New<NearestEnemyToOwnerUnit>(*this);
    finder->Weapon = weapon;
    const Handle<Unit> owner = weapon.GetUnit();
    // Without an owner's body there is nothing to bind to, and the finder is returned knowing only
    // its weapon.
    if (owner && owner->Transform && owner->Transform->Body) {
        finder->Bind(weapon, range, "NearestEnemyToHero", owner->Transform->Body->GetTransform());
    }
    return finder;
}

const std::vector<IWeaponFindTarget::Target>& NearestEnemyToOwnerUnit::GetTargets(bool) {
    FillTargets(OwnerPosition(), _result, TargetsCount);
    return _result;
}

void NearestEnemyToOwnerUnit::OnRemoved() {
    // The trigger was bound to the owner's body and not to the weapon's view, so it has to be
    // destroyed here when the weapon goes. It may be none if Create never got to bind.
    if (UnitsTrigger) {
        Destroy(UnitsTrigger->GetSceneObject());
    }
}

}

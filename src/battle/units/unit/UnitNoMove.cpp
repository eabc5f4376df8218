/*
 * Stands in for movement on a unit that stays in place, and can turn its view towards the weapon's
 * target. Create installs a copy as the unit's Move, Init then finds the weapon and listens for
 * attacks, and Update eases the view's rotation through a damper.
 */
#include "battle/units/unit/UnitNoMove.h"

#include "battle/behaviours/components/WeaponController.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/UnitView.h"
#include "battle/units/unit/Unit.h"
#include "battle/units/unit/UnitAnimatorAnimation.h"
#include "battle/units/weapons/WeaponAnimations.h"
#include "core/extensions/CollectionExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"

namespace game {

DESCRIBE(UnitNoMove, IUnitComponentCreator) {
    FIELD(Knockback);
    FIELD(AllowAddVeloctiy);
    FIELD(FaceToTarget);
}

// Each unit needs its own copy, since the damper and the handles are state of one unit. The empty
// result means that the copy is reachable only through unit.Move.
Ref<IUpdatable> UnitNoMove::Create(Unit& unit) {
    const auto move = New<UnitNoMove>();
    move->Knockback = Knockback;
    move->AllowAddVeloctiy = AllowAddVeloctiy;
    move->FaceToTarget = FaceToTarget;
    move->_unit = unit;
    unit.Move = move;
    return {};
}

void UnitNoMove::Init() {
    // Without FaceToTarget the controller stays null, and both the turning and the "Attack"
    // trigger are off.
    if (!FaceToTarget) {
        return;
    }
    _weaponController = _unit->GetComponent<WeaponController>();
    if (_weaponController) {
        _weaponController->WeaponAnimations().StartAttackAnimationEvent.Add(this, &UnitNoMove::HandleStartAttack);
    }
}

void UnitNoMove::Update(float time) {
    if (!FaceToTarget || !_weaponController) {
        return;
    }
    const Handle<Transform> root = ViewRoot();
    if (!root) {
        return;
    }
    // When the target is lost the goal stays as it was, so the view finishes its turn and rests
    // there.
    if (_weaponController->HasTarget()) {
        _damper.SetGoal(Quaternion::AngleAxis(-_weaponController->DirectionToTarget().Heading(), Vector3::Up));
    }
    _damper.Update();
    root->SetLocalRotation(_damper.Value);
}

bool UnitNoMove::CanAddVelocity(AddedVelocityType type) const {
    return CollectionExtensions::Contains(AllowAddVeloctiy, type);
}

void UnitNoMove::SetRotation(Quaternion rotation) {
    // The damper is reset even when there is no view; otherwise the next Update would ease away
    // from this rotation, back towards the old goal.
    _damper.Reset(rotation);
    if (const Handle<Transform> root = ViewRoot()) {
        root->SetLocalRotation(rotation);
    }
}

Handle<Transform> UnitNoMove::ViewRoot() const {
    const Handle<UnitView> view = _unit->Transform->View;
    return view ? view->ViewRoot : nullptr;
}

void UnitNoMove::HandleStartAttack() {
    static const AnimatorId attack("Attack");
    const Handle<UnitView> view = _unit->Transform->View;
    if (view && view->AnimatorAnimations && view->AnimatorAnimations->Animator) {
        view->AnimatorAnimations->Animator->SetTrigger(attack);
    }
}

}

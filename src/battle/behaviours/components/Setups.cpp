/*
 * Turns configured setups into named components for one unit. The shot creators copy their shot
 * data into the new component, the weapon creator also builds a weapon and a target finder for
 * that unit, and the executor creator hands on a name and an executor. The components only hold
 * data: their Update is empty.
 */
#include "battle/behaviours/components/Setups.h"

#include "battle/behaviours/components/UnitAttachments.h"
#include "battle/behaviours/executors/IExecutor.h"
#include "battle/units/unit/Unit.h"
#include "core/values/FloatValue.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(ProjectileSetup::Creator, IUnitComponentCreator, ShotSetup) {}

Ref<IUpdatable> ProjectileSetup::Creator::Create(Unit& unit) {
    return New<ProjectileSetup>(*this);
}

const TypeInfo* ProjectileSetup::Creator::GetComponentType() const {
    return &TypeOf<ProjectileSetup>();
}

DESCRIBE(WeaponSetup::Creator, IUnitComponentCreator, ShotSetup) {
    FIELD(PauseBetweenProjectiles);
    FIELD(Range);
    FIELD(Knockback);
    FIELD(AttackPoint);
    FIELD(FindTarget);
}

Ref<IUpdatable> WeaponSetup::Creator::Create(Unit& unit) {
    const auto setup = New<WeaponSetup>(*this);
    setup->PauseBetweenProjectiles = PauseBetweenProjectiles;
    // The weapon and the range must exist before the finder, whose creation dereferences both.
    setup->Weapon = New<ProjectileWeapon>(unit, Range, Knockback, *this, AttackPoint);
    // The component keeps this value object, not just the number, because the finder is tied to
    // it.
    setup->_range = New<FloatValue>();
    setup->_range->SetValue(Range);
    setup->FindTarget = FindTarget->Create(*setup->Weapon, *setup->_range);
    // WeaponSetup has no Dispose of its own, so the finder's end is tied to the unit here.
    UnitAttachments::DestroyWithUnit(unit, *setup->FindTarget);
    return setup;
}

const TypeInfo* WeaponSetup::Creator::GetComponentType() const {
    return &TypeOf<WeaponSetup>();
}

DESCRIBE(ExecutorSetup::Creator, IUnitComponentCreator) {
    FIELD(Name);
    FIELD(Executor);
}

Ref<IUpdatable> ExecutorSetup::Creator::Create(Unit& unit) {
    const auto setup = New<ExecutorSetup>();
    setup->Name = Name;
    setup->Executor = Executor;
    return setup;
}

const TypeInfo* ExecutorSetup::Creator::GetComponentType() const {
    return &TypeOf<ExecutorSetup>();
}

}

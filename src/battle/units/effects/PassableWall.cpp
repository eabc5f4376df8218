/*
 * Keeps a wall registered with the active battle while it is enabled, and answers for one unit or
 * projectile at a time whether the wall's colliders ignore it.
 */
#include "battle/units/effects/PassableWall.h"

#include "battle/behaviours/vocabulary/IProjectileCondition.h"
#include "battle/behaviours/vocabulary/IUnitCondition.h"
#include "battle/runtime/core/Battle.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/projectiles/Projectile.h"
#include "battle/units/unit/Unit.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(PassableWall, Component) {
    FIELD(UnitPass).Optional();
    FIELD(ProjectilePass).Optional();
}

void PassableWall::CheckIfCanPass(Unit& unit) {
    if (UnitPass && unit.Transform) {
        // A failed condition is passed on as well, so an earlier permission does not simply stay
        // in force.
        unit.Transform->IgnoreCollision(Colliders, UnitPass->IsMet(unit));
    }
}

void PassableWall::CheckIfCanPass(Projectile& projectile) {
    if (ProjectilePass) {
        projectile.IgnoreCollision(Colliders, ProjectilePass->IsMet(projectile));
    }
}

void PassableWall::WhenCreated() {
    // Inactive children count too, so a collider that is switched on later is covered.
    Colliders = GetComponentsInChildren<Collider>(Inactive::Include);
}

void PassableWall::WhenEnabled() {
    RegisterAtBattle();
}

void PassableWall::WhenStarted() {
    // Covers a wall that was enabled while no battle was active.
    RegisterAtBattle();
}

void PassableWall::WhenDisabled() {
    if (Battle::Active) {
        Battle::Active->Unregister(*this);
    }
}

void PassableWall::RegisterAtBattle() {
    if (Battle::Active) {
        Battle::Active->Register(*this);
    }
}

}

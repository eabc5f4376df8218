#include "battle/behaviours/components/SetupWeapon.h"

#include "battle/behaviours/vocabulary/IProjectileAction.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/UnitView.h"
#include "battle/units/projectiles/DirectProjectile.h"
#include "battle/units/projectiles/DirectProjectileFactory.h"
#include "battle/units/projectiles/DirectProjectileInit.h"
#include "battle/units/projectiles/ProjectileInitContext.h"
#include "battle/units/unit/HeroStats.h"
#include "battle/units/unit/Unit.h"
#include "core/values/IValueGetter.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"

namespace game {

DESCRIBE(ShotSetup) {
    FIELD(Name);
    FIELD(Projectile);
    FIELD(Config);
    FIELD_AS("InitAction", InitActions).Optional();
    FIELD(DamageType);
    FIELD(Damage).Optional();
}

SetupWeapon::SetupWeapon(game::Unit& unit, float range, float knockback, const ShotSetup& shot, std::string attackPoint)
    : Unit(unit),
      Shot(shot),
      Range(range),
      Knockback(knockback),
      AttackPoint(std::move(attackPoint)),
      BonusStats(New<HeroStats>()),
      _projectileAnimations(New<EmptyProjectileWeaponAnimations>()) {}

Vector2 SetupWeapon::GetAttackPoint() const {
    const Handle<UnitView> view = Unit->Transform->View;
    const Handle<Transform> point = view ? view->GetPoint(AttackPoint) : nullptr;
    return point ? point->Position().XY() : Unit->Transform->Position;
}

void SetupWeapon::CreateProjectile(Vector2 targetPoint, Handle<game::Unit> targetUnit,
                                   std::optional<Vector2> attackPoint) {
    const Vector2 start = attackPoint.value_or(Unit->Transform->Position);
    const ProjectileInitContext context(Unit, start, targetPoint, targetUnit, this, this, nullptr);
    const Handle<DirectProjectile> projectile = DirectProjectileFactory::Create(Shot.Projectile, start);
    Shot.Config->Apply(*projectile, context);
    if (Shot.InitActions) {
        Shot.InitActions->Apply(*projectile, context);
    }
}

Handle<Transform> SetupWeapon::ViewTransform() const {
    const Handle<UnitView> view = Unit ? Unit->Transform->View : nullptr;
    return view ? &view->GetTransform() : nullptr;
}

float SetupWeapon::GetDamage() const {
    return Shot.Damage ? Shot.Damage->Get() : 0.0f;
}

void SetupWeapon::FillDamageBonusesList(std::vector<Ref<IDamageBonus>>& buffer) const {
    if (Unit) {
        std::ranges::copy(Unit->GetDamageBonusesList(), std::back_inserter(buffer));
    }
}

void SetupWeapon::FillCritChanceBonusesList(std::vector<Ref<ICritChanceBonus>>& buffer) const {
    if (Unit) {
        std::ranges::copy(Unit->GetCritChanceBonusesList(), std::back_inserter(buffer));
    }
}

bool SetupWeapon::TryGetAttackPoint(Vector2& point) const {
    point = GetAttackPoint();
    return true;
}

}

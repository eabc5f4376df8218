/*
 * Holds a base's health and turns enemy contacts into damage. Initialize fills the health and
 * makes the collider a trigger, whose contacts arrive in WhenTriggerEntered; that strikes down the
 * enemy and passes its damage to TakeDamage. Listeners hear of health changes through
 * OnHealthChanged and of the fall through OnDestroyed. Both damage paths ignore calls once the
 * health is 0.
 */
#include "modes/tower_defence/bases/TurrholdBase.h"

#include "battle/runtime/core/ProfMarkers.h"
#include "battle/runtime/spawning/EnemyConfig.h"
#include "battle/units/Damage.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/UnitRigidbody.h"
#include "battle/units/unit/Unit.h"
#include "engine/physics/Colliders.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"
#include "modes/tower_defence/ui/TurrholdBaseHealthUI.h"

#include <algorithm>

namespace game {

DESCRIBE(TurrholdBase, Component) {
    FIELD(CircleCollider).Optional();
    FIELD(BaseHealthUI).Optional();
    FIELD(MaxHealth);
    FIELD(CurrentHealth);
}

Vector2 TurrholdBase::Position() const {
    return GetTransform().Position2D();
}

float TurrholdBase::ColliderRadius() const {
    return CircleCollider ? CircleCollider->Radius() : 0.0f;
}

void TurrholdBase::WhenStarted() {
    if (BaseHealthUI) {
        BaseHealthUI->Init(*this);
    }
}

void TurrholdBase::Initialize(float maxHealth) {
    MaxHealth = maxHealth;
    CurrentHealth = maxHealth;
    CircleCollider = GetComponent<engine::CircleCollider>();
    if (CircleCollider) {
        // As a trigger the collider reports overlaps without pushing bodies away.
        CircleCollider->SetIsTrigger(true);
    }
    OnHealthChanged(1.0f);
}

void TurrholdBase::ResetHealth() {
    CurrentHealth = MaxHealth;
    OnHealthChanged(1.0f);
}

void TurrholdBase::TakeDamage(float damage) {
    if (!IsAlive()) {
        return;
    }
    // Clamped at 0: 5 health less 8 damage gives 0, and listeners get the share 0 before
    // OnDestroyed fires.
    CurrentHealth = std::max(0.0f, CurrentHealth - damage);
    OnHealthChanged(MaxHealth > 0.0f ? CurrentHealth / MaxHealth : 0.0f);
    if (CurrentHealth <= 0.0f) {
        OnDestroyed(*this);
    }
}

void TurrholdBase::WhenTriggerEntered(Collider& other) {
    const auto scope = Prof::Start(ProfMarkersPhysicsCallbacks::TurrholdBase_Trigger);
    if (!IsAlive()) {
        return;
    }
    Unit* unit = UnitRigidbody::UnitOf(other);
    // A unit already dead must not cost the base health.
    if (!unit || !unit->IsEnemy || !unit->Health || unit->Health->IsDead) {
        return;
    }
    auto* enemy = Cast<EnemyConfig>(unit->Config.Get());
    if (!enemy) {
        return;
    }
    Damage damage;
    // The hit equals the enemy's remaining health and skips defence, so armour does not reduce it.
    damage.Value = unit->Health->Health;
    damage.IgnoreDefence = true;
    unit->Health->ReceiveDamage(damage, false, true, {});
    TakeDamage(enemy->GetDamage(nullptr));
}

}

#include "battle/behaviours/components/PushToDestroy.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/unit/IUnitMove.h"
#include "engine/reflect/Describe.h"

namespace game {

namespace {

constexpr float SqrLeastSteering = 0.01f;

}

DESCRIBE(PushToDestroy, IUnitComponentCreator) {
    FIELD(PushDuration);
    FIELD(PushDistanceThreshold);
    FIELD(PushMaxAngle);
}

Ref<IUpdatable> PushToDestroy::Create(Unit& unit) {
    unit.Health->IgnoreDamage = true;
    unit.IsInvisibleForTarget = true;
    const auto instance = New<Instance>();
    instance->Unit = unit;
    instance->Config = this;
    return instance;
}

const TypeInfo* PushToDestroy::GetComponentType() const {
    return &TypeOf<Instance>();
}

void PushToDestroy::Instance::Update(float time) {
    if (Activated || Unit->Health->IsDead) {
        return;
    }
    if (CheckIsPushing()) {
        PushTime += time;
        if (PushTime >= Config->PushDuration) {
            Activate();
        } else {
            UpdateHealthBar();
        }
    } else if (PushTime > 0.0f) {
        PushTime = 0.0f;
        Unit->Health->Heal(Unit->Health->MaxHealth(), true, false);
    }
}

bool PushToDestroy::Instance::CheckIsPushing() const {
    const Hero& hero = *Battle::Active->Hero;
    const UnitTransform& own = *Unit->Transform;
    const Vector2 way = own.Position + own.ColliderOffset - (hero.Transform->Position + hero.Transform->ColliderOffset);
    if (way.Magnitude() > hero.Transform->ColliderSize + own.ColliderSize + Config->PushDistanceThreshold) {
        return false;
    }
    const Vector2 steering = hero.Move->MoveDirection();
    return steering.SqrMagnitude() >= SqrLeastSteering && Vector2::Angle(way, steering) < Config->PushMaxAngle;
}

void PushToDestroy::Instance::UpdateHealthBar() {
    UnitHealth& health = *Unit->Health;
    const float excess = health.Health - (1.0f - PushTime / Config->PushDuration) * health.MaxHealth();
    if (excess > 0.0f) {
        TakeHealth(excess, {});
        health.IgnoreDamage = true;
    }
}

void PushToDestroy::Instance::Activate() {
    Activated = true;
    TakeHealth(Unit->Health->Health + 1.0f, Battle::Active->Hero);
}

void PushToDestroy::Instance::TakeHealth(float amount, Handle<game::Unit> dealer) {
    Unit->Health->IgnoreDamage = false;
    Unit->Health->ReceiveDamage({.Dealer = dealer, .Value = amount, .IgnoreDefence = true, .DontShowFXs = true}, true,
                                false);
}

}

/*
 * Carries a unit through a charge: wind-up, dash, braking, and back to normal movement. Update
 * handles movement, reload and braking, while the other transitions come from callbacks: the
 * wind-up animation calls DoCharge, a delay calls StopCharge, and the stop animation calls
 * StartBraking and FinishCharge. They share AddedVelocity, which StartCharge obtains, DoCharge and
 * Brake change, and FinishCharge gives back. Derived classes supply the movement, direction and
 * reload time.
 */
#include "battle/behaviours/components/Dash.h"

#include "battle/runtime/core/BattleTargets.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/unit/IUnitMove.h"
#include "battle/units/unit/Unit.h"
#include "battle/units/unit/UnitAnimations.h"
#include "core/routines/BattleRoutineHelper.h"
#include "engine/math/Math.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"

namespace game {

// Logs the error and gives an empty handle when the component, its animator or its events are
// absent. Dash::CanCharge then refuses, so the unit moves without ever charging.
Handle<ChargerAnimations> FindChargerAnimations(const Unit& unit, std::string_view error) {
    ChargerAnimations* animations = unit.GetComponent<ChargerAnimations>();
    if (!animations || !animations->Animator() || !animations->AnimationEvents()) {
        Log::Error(error);
        return {};
    }
    return animations;
}

DESCRIBE(AimedDashSettings) {
    FIELD(ChargeDistance);
    FIELD(ChargeAcceleration);
    FIELD(ChargeDuration);
    FIELD(ChargeReloadTime);
    FIELD(ChargePredictionSeconds);
}

Vector2 AimedDashSettings::Aim(const Unit& unit) const {
    const Handle<Unit> target = unit.Target && unit.Target->Valid() ? unit.Target->GetUnit() : nullptr;
    if (!target) {
        // Without a valid target unit there is no velocity to lead by.
        return unit.DirectionToTarget;
    }
    const Vector2 lead = target->Move->Velocity() * ChargePredictionSeconds.GetRandom();
    // For a target 4 units to the right that moves up at 2 units a second, a prediction of 0.5
    // seconds adds (0, 1), and the aim is (4, 1) normalised.
    return (lead + unit.Target->Position() - unit.Transform->Position).Normalized();
}

Dash::Dash(game::Unit& unit, float acceleration, float duration)
    : Unit(unit), ChargeAcceleration(acceleration), ChargeDuration(duration) {}

void Dash::Init() {
    ChargerAnimations = FindChargerAnimations(*Unit, "Charge component without charge animations!");
}

void Dash::Update(float time) {
    switch (State) {
    case ChargeState::NotCharging:
        MoveBetweenCharges(time);
        // The reload runs down only in this state, and may end slightly below zero, which
        // CanCharge accepts.
        if (ReloadTimeLeft > 0.0f) {
            ReloadTimeLeft -= time;
        }
        if (CanCharge()) {
            StartCharge();
        }
        break;
    case ChargeState::StartCharge:
        // Asking again on each update lets the unit keep facing a target that moves during the
        // wind-up.
        Unit->Move->SetFacingDirection(WindUpDirection());
        break;
    case ChargeState::Charging:
        // The delay started in DoCharge ends this state.
        break;
    case ChargeState::StopCharge:
        Brake(time);
        break;
    }
}

void Dash::Dispose() {
    if (ChargerAnimations) {
        ChargerAnimations->Dispose();
    }
}

bool Dash::CanCharge() const {
    return ChargerAnimations && ReloadTimeLeft <= 0.0f && State == ChargeState::NotCharging &&
           Unit->Move->CanAddVelocity(AddedVelocityType::Charge);
}

Vector2 Dash::WindUpDirection() const {
    return Unit->DirectionToTarget;
}

void Dash::StartCharge() {
    State = ChargeState::StartCharge;
    Unit->Move->SetFacingDirection(WindUpDirection());
    Unit->Move->SetDirection(Vector2::Zero);
    // Added at zero, it does not move the unit yet, but gives DoCharge a value to fill in.
    AddedVelocity = Unit->Move->AddVelocity(AddedVelocityType::Charge, Vector2::Zero, 0.0f);
    // The animations let go of the call when the unit's life ends, with this dash; a handle fits in the call itself.
    ChargerAnimations->StartCharge([self = Handle<Dash>(this)] {
        if (self) {
            self->DoCharge();
        }
    });
}

void Dash::DoCharge() {
    // The unit may have died during the wind-up.
    if (Unit->Health->IsDead) {
        return;
    }
    State = ChargeState::Charging;
    const float speed = Unit->Move->Speed();
    // The acceleration is a percentage on top of the speed: a speed of 4 with 150 gives 4 + 6 =
    // 10.
    ChargeVelocity = DashDirection() * (speed + speed * ChargeAcceleration / 100.0f);
    AddedVelocity->Value = ChargeVelocity;
    // The reference keeps the dash alive until the delay has run out.
    BattleRoutineHelper::InvokeWithDelay([self = Ref<Dash>(this)] { self->StopCharge(); }, ChargeDuration,
                                         Unit->Transform->RoutinesOwner);
}

void Dash::StopCharge() {
    const Ref<Dash> self = this;
    // The state stays Charging, at full velocity, until the animation reports how long braking
    // takes.
    ChargerAnimations->StopCharge([self](float duration) { self->StartBraking(duration); },
                                  [self] { self->FinishCharge(); });
}

void Dash::StartBraking(float duration) {
    State = ChargeState::StopCharge;
    // One copy keeps the whole duration while the other counts down, and Brake needs both.
    ChargeDecelerationTime = duration;
    StopChargeTimeLeft = duration;
}

void Dash::Brake(float time) {
    StopChargeTimeLeft -= time;
    // The velocity falls in a straight line: with 0.2 of 0.5 seconds left, it is 0.4 of
    // ChargeVelocity.
    AddedVelocity->Value = ChargeVelocity * Math::InverseLerp(0.0f, ChargeDecelerationTime, StopChargeTimeLeft);
}

void Dash::FinishCharge() {
    State = ChargeState::NotCharging;
    Unit->Move->RemoveAddedVelocity(AddedVelocity);
    AddedVelocity = {};
    // The reload is counted from the end of the charge, not from its start.
    ReloadTimeLeft = NextReloadTime();
}

}

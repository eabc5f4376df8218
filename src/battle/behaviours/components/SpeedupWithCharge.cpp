/*
 * Runs a charge as a state machine: reload, start animation, ramp up, full speed, stop animation,
 * and reload again. Update drives the timed states, while the two animated ones end through
 * callbacks given to ChargerAnimations. The extra speed is a bonus added to the unit's multiplier,
 * and all changes to it go through SetBonus, which remembers how much was added.
 */
#include "battle/behaviours/components/SpeedupWithCharge.h"

#include "battle/behaviours/components/Dash.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/unit/IUnitMove.h"
#include "battle/units/unit/Unit.h"
#include "battle/units/unit/UnitAnimations.h"
#include "core/math/MathUtils.h"
#include "core/pools/PooledMemory.h"
#include "engine/math/Math.h"
#include "engine/reflect/Describe.h"

namespace game {

namespace {

/// Calls a step of a charge on the charger, which it keeps alive until then. Each charge's takes the memory of a
/// finished one.
struct ChargerCall : PooledMemory<ChargerCall> {
    Ref<SpeedupWithCharge> Charger;
    void (SpeedupWithCharge::*Step)() = nullptr;

    ChargerCall(Ref<SpeedupWithCharge> charger, void (SpeedupWithCharge::*step)())
        : Charger(std::move(charger)), Step(step) {}

    void operator()() const { ((*Charger).*Step)(); }
};

}

DESCRIBE(SpeedupWithCharge::Creator, IUnitComponentCreator) {
    FIELD(ChargeDistance);
    FIELD(ChargeAcceleration);
    FIELD(RampUpDuration);
    FIELD(ChargeDuration);
    FIELD(ChargeReloadTime);
}

Ref<IUpdatable> SpeedupWithCharge::Creator::Create(game::Unit& unit) {
    const auto speedup = New<SpeedupWithCharge>();
    speedup->Unit = unit;
    speedup->Config = this;
    return speedup;
}

const TypeInfo* SpeedupWithCharge::Creator::GetComponentType() const {
    return &TypeOf<SpeedupWithCharge>();
}

void SpeedupWithCharge::Init() {
    ChargerAnimations = FindChargerAnimations(*Unit, "SpeedupWithCharge component without ChargerAnimations!");
}

void SpeedupWithCharge::Update(float time) {
    switch (State) {
    case ChargeState::NotCharging:
        Reload(time);
        break;
    case ChargeState::RampingUp:
        RampUp(time);
        break;
    case ChargeState::FullSpeed:
        StateElapsed += time;
        if (StateElapsed >= Config->ChargeDuration) {
            BeginStopCharge();
        }
        break;
    // No time is counted in these two: the animation's callback moves the state on.
    case ChargeState::StartCharge:
    case ChargeState::StopCharge:
        break;
    }
}

void SpeedupWithCharge::Dispose() {
    // Takes the bonus back from the unit's multiplier, in case the component ends in the middle of
    // a charge.
    SetBonus(0.0f);
    if (ChargerAnimations) {
        ChargerAnimations->Dispose();
    }
}

bool SpeedupWithCharge::CanCharge() const {
    // Without ChargerAnimations no charge may start, since BeginCharge uses them unchecked.
    return ChargerAnimations && ReloadTimeLeft <= 0.0f && State == ChargeState::NotCharging &&
           Unit->DistanceToTarget <= Config->ChargeDistance;
}

void SpeedupWithCharge::Reload(float time) {
    if (ReloadTimeLeft > 0.0f) {
        // May end slightly below zero, which CanCharge accepts as reloaded. The charge can then
        // begin in this same step.
        ReloadTimeLeft -= time;
    }
    if (CanCharge()) {
        BeginCharge();
    }
}

void SpeedupWithCharge::BeginCharge() {
    State = ChargeState::StartCharge;
    ChargerAnimations->StartCharge(ChargerCall(this, &SpeedupWithCharge::BeginRampUp));
}

void SpeedupWithCharge::BeginRampUp() {
    // The unit may have died during the start animation. The state then stays at StartCharge,
    // where Update does nothing, and no bonus is given.
    if (!Unit->Health->IsDead) {
        StateElapsed = 0.0f;
        State = ChargeState::RampingUp;
    }
}

void SpeedupWithCharge::RampUp(float time) {
    StateElapsed += time;
    const float share = MathUtils::Progress(StateElapsed, Config->RampUpDuration);
    // With a ChargeAcceleration of 50 the full bonus is 0.5, so halfway through the ramp the unit
    // has 0.25.
    SetBonus(Math::SmoothStep(0.0f, MaxBonus(), share));
    if (share >= 1.0f) {
        StateElapsed = 0.0f;
        State = ChargeState::FullSpeed;
    }
}

void SpeedupWithCharge::BeginStopCharge() {
    State = ChargeState::StopCharge;
    // The bonus stays on while the stop animation plays; FinishCharge removes it and starts the
    // reload.
    ChargerAnimations->StopCharge([](float) {}, ChargerCall(this, &SpeedupWithCharge::FinishCharge));
}

void SpeedupWithCharge::FinishCharge() {
    State = ChargeState::NotCharging;
    SetBonus(0.0f);
    ReloadTimeLeft = Config->ChargeReloadTime;
}

void SpeedupWithCharge::SetBonus(float bonus) {
    if (Math::Approximately(bonus, AppliedBonus)) {
        return;
    }
    // Adds only the difference, so that changes made to the multiplier by others survive. With
    // 0.25 applied, a multiplier of 1.2 and a new bonus of 0.5, the multiplier becomes 1.45.
    Unit->Move->SetSpeedMultiplayer(Unit->Move->SpeedMultiplayer() + (bonus - AppliedBonus));
    AppliedBonus = bonus;
}

}

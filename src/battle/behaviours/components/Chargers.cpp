/*
 * Fills in the steps that Dash leaves open, for several kinds of charging unit. AimedDash adds a
 * distance limit and takes its direction from its settings, and two kinds build on it with their
 * own movement between charges. MoveOnlyByCharge derives from Dash directly and fixes its
 * direction before the wind-up. The creators copy their settings into each component they make.
 */
#include "battle/behaviours/components/Chargers.h"

#include "battle/units/UnitTransform.h"
#include "battle/units/unit/IUnitMove.h"
#include "battle/units/unit/Unit.h"
#include "engine/physics/Contacts.h"
#include "engine/reflect/Describe.h"

namespace game {

AimedDash::AimedDash(game::Unit& unit, const AimedDashSettings& charge)
    : Dash(unit, charge.ChargeAcceleration, charge.ChargeDuration), Charge(charge) {}

bool AimedDash::CanCharge() const {
    return Unit->DistanceToTarget <= Charge.ChargeDistance && Dash::CanCharge();
}

Vector2 AimedDash::DashDirection() const {
    // Dash asks for this when the wind-up is over, so the aim uses the target's position at that
    // moment.
    return Charge.Aim(*Unit);
}

DESCRIBE(MoveToHeroWithCharge::Creator, IUnitComponentCreator, AimedDashSettings) {
    FIELD(MoveDistance);
}

Ref<IUpdatable> MoveToHeroWithCharge::Creator::Create(game::Unit& unit) {
    // The creator is itself an AimedDashSettings, so it can be passed as the charge settings.
    const auto move = New<MoveToHeroWithCharge>(unit, *this);
    move->MoveDistance = MoveDistance;
    return move;
}

const TypeInfo* MoveToHeroWithCharge::Creator::GetComponentType() const {
    return &TypeOf<MoveToHeroWithCharge>();
}

void MoveToHeroWithCharge::MoveBetweenCharges(float time) {
    // With a MoveDistance of 2 the unit walks at 2.5 and stands at 2.
    Unit->Move->SetDirection(Unit->DistanceToTarget > MoveDistance ? Unit->DirectionToTarget : Vector2::Zero);
}

DESCRIBE(MoveRandomlyWithCharge::Creator, IUnitComponentCreator, AimedDashSettings, WanderSettings) {
    FIELD(ChangeBehaviour).Optional();
}

Ref<IUpdatable> MoveRandomlyWithCharge::Creator::Create(game::Unit& unit) {
    const auto move = New<MoveRandomlyWithCharge>(unit, *this);
    move->Settings = *this;
    move->ChangeBehaviour = ChangeBehaviour ? ChangeBehaviour->Create() : nullptr;
    return move;
}

const TypeInfo* MoveRandomlyWithCharge::Creator::GetComponentType() const {
    return &TypeOf<MoveRandomlyWithCharge>();
}

void MoveRandomlyWithCharge::Update(float time) {
    // The exchange gives the old flag and sets it, so only the first update subscribes.
    if (!std::exchange(IsSubscribed, true)) {
        Unit->Transform->OnCollisionStay().Add(this, &MoveRandomlyWithCharge::HandleCollision);
    }
    // Replace comes before the dash is updated: once it succeeds, this component is no longer on
    // the unit.
    if (ChangeBehaviour && ChangeBehaviour->Replace(*Unit, *this)) {
        return;
    }
    Dash::Update(time);
}

void MoveRandomlyWithCharge::MoveBetweenCharges(float time) {
    Wander(*Unit, time);
}

void MoveRandomlyWithCharge::FinishCharge() {
    // A fresh direction is chosen first, so wandering does not resume with the one from before the
    // charge.
    ChangeRandomDirection(*Unit);
    Dash::FinishCharge();
}

void MoveRandomlyWithCharge::HandleCollision(const Collision& collision) {
    // Contacts during wind-up, charge and braking are ignored, since the dash steers the unit
    // then.
    if (State == ChargeState::NotCharging) {
        Bounce(collision);
    }
}

DESCRIBE(MoveOnlyByCharge::Creator, IUnitComponentCreator) {
    FIELD(KeepDistanceFromHero);
    FIELD(ReturnToHeroDistance);
    FIELD(ChargeAcceleration);
    FIELD(ChargeDuration);
    FIELD(ChargeReloadTime);
}

Ref<IUpdatable> MoveOnlyByCharge::Creator::Create(game::Unit& unit) {
    const auto move = New<MoveOnlyByCharge>(unit, ChargeAcceleration, ChargeDuration);
    move->Bands.DistanceToHero = KeepDistanceFromHero;
    move->Bands.ReturnToHeroDistance = ReturnToHeroDistance;
    move->ChargeReloadTime = ChargeReloadTime;
    return move;
}

const TypeInfo* MoveOnlyByCharge::Creator::GetComponentType() const {
    return &TypeOf<MoveOnlyByCharge>();
}

void MoveOnlyByCharge::Init() {
    Dash::Init();
    // Dash::Init only finds the animations, so the wait before the first charge is set here.
    ReloadTimeLeft = NextReloadTime();
}

void MoveOnlyByCharge::StartCharge() {
    // The direction must be stored before Dash::StartCharge, which turns the unit to
    // WindUpDirection at once. The dash later uses the same value, wherever the target has gone.
    const Vector2 direction = Bands.ChooseDirection(*Unit);
    // A zero direction would make a charge that goes nowhere.
    ChargeDirection = direction.IsNear(Vector2::Zero) ? Vector2::Right : direction;
    Dash::StartCharge();
}

void MoveOnlyByCharge::MoveBetweenCharges(float time) {
    Unit->Move->SetDirection(Vector2::Zero);
}

}

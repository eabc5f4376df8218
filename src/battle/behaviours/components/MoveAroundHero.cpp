/*
 * Moves a unit on an orbit that it shares with a group. Create copies the settings, Init joins the
 * group that the active battle holds under SyncId, and each Update asks that group for a velocity
 * and applies it. Init must come before Update, which uses Sync unchecked.
 */
#include "battle/behaviours/components/MoveAroundHero.h"

#include "battle/runtime/core/Battle.h"
#include "battle/units/unit/Unit.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(MoveAroundHero::MoveAroundHeroSync) {}

DESCRIBE(MoveAroundHero::Creator, IUnitComponentCreator) {
    FIELD(SyncId);
    FIELD(DistanceFromHero);
    FIELD(Speed);
    FIELD(OrientToDirection);
}

Ref<IUpdatable> MoveAroundHero::Creator::Create(game::Unit& unit) {
    const auto orbit = New<MoveAroundHero>();
    orbit->Unit = unit;
    orbit->SyncId = SyncId;
    orbit->DistanceFromHero = DistanceFromHero;
    orbit->Speed = Speed;
    orbit->OrientToDirection = OrientToDirection;
    return orbit;
}

const TypeInfo* MoveAroundHero::Creator::GetComponentType() const {
    return &TypeOf<MoveAroundHero>();
}

Vector2 MoveAroundHero::MoveAroundHeroSync::GetDesiredLocalPosition(const Orbiter& member, float orbitalSpeed,
                                                                    float time) const {
    const float radius = member.DistanceFromHero;
    // The arc is orbitalSpeed * time long, so speed 4 over 0.5 seconds gives 2; the same arc is a
    // smaller angle on a wider circle.
    return Bearing(member, radius).Rotated(ArcAngle(orbitalSpeed * time, radius));
}

void MoveAroundHero::Init() {
    Sync = Battle::Active->GetOrAdd<MoveAroundHeroSync>(SyncId);
    Join(*Sync);
}

void MoveAroundHero::Update(float time) {
    TakeInitialPosition(*Sync);
    UpdateDirectionToHero();
    MoveAroundPlayer(time);
    ApplyVelocityToUnit(OrientToDirection);
}

void MoveAroundHero::Dispose() {
    // Sync is null if Init has not run; then there is no group to leave.
    if (Sync) {
        Sync->RemoveMovingAround(*this);
    }
}

void MoveAroundHero::MoveAroundPlayer(float time) {
    Velocity = Sync->GetDesiredVelocity(*this, time);
}

}

/*
 * Steers a pet unit by turning its distance to the active battle's hero into a move direction on
 * every update. The creator sets the unit's speed once and stays attached as Config, from which
 * each update reads the two distances.
 */
#include "meta/pets/PetFollowHero.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/unit/IUnitMove.h"
#include "battle/units/unit/Unit.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(PetFollowHero::Creator, IUnitComponentCreator) {
    FIELD(Speed).Optional();
    FIELD(FollowDistance).Optional();
    FIELD(StopDistance).Optional();
}

DESCRIBE(PetFollowHero) {}

Ref<IUpdatable> PetFollowHero::Creator::Create(game::Unit& unit) {
    const auto follow = New<PetFollowHero>();
    follow->Unit = unit;
    follow->Config = this;
    unit.Move->SetSpeedBase(Speed);
    unit.Move->SetSpeed(Speed);
    return follow;
}

const TypeInfo* PetFollowHero::Creator::GetComponentType() const {
    return &TypeOf<PetFollowHero>();
}

void PetFollowHero::Update(float) {
    const Ref<Battle>& battle = Battle::Active;
    if (!Unit || !battle || !battle->Hero || !battle->Hero->Transform || !Unit->Transform) {
        return;
    }
    const Vector2 toHero = battle->Hero->Transform->Position - Unit->Transform->Position;
    const float distance = toHero.Magnitude();
    // Between the two distances the flag keeps its last value, so the pet does not jitter at a
    // single threshold. With the defaults, a pet at 1.2 keeps running if it was running and keeps
    // standing if it stood.
    if (distance > Config->FollowDistance) {
        Following = true;
    } else if (distance < Config->StopDistance) {
        Following = false;
    }
    Unit->Move->SetDirection(Following ? toHero.Normalized() : Vector2::Zero);
}

}

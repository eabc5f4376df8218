/*
 * Steers one flyer: a recent hit drives it straight away from the hero, otherwise it flies from
 * one random point around the hero to the next. The unit's health events only store the time of
 * the hit and the death flag, and Update acts on them at its next run. Healing is updated in both
 * states from that same hit time. The constructor picks the first target, so Update has a point to
 * fly to from the start.
 */
#include "modes/virus_lab/objects/enemies/VirusLabFlyingEnemyBrain.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/unit/IUnitMove.h"
#include "battle/units/unit/Unit.h"
#include "core/math/MinMax.h"
#include "core/random/SystemRandom.h"
#include "modes/virus_lab/objects/enemies/VirusLabEnemyHealing.h"
#include "modes/virus_lab/objects/enemies/VirusLabRandomPoint.h"

namespace game {

namespace {

// Offsets no longer than this count as zero, so the division below cannot blow up when the flyer
// sits on its target.
constexpr float NearlyZero = 0.00001f;

float BattleTime() {
    return Battle::Active ? Battle::Active->Time : 0.0f;
}

}

VirusLabFlyingEnemyBrain::VirusLabFlyingEnemyBrain(game::Unit& unit, const VirusLabFlyingSettings& settings)
    : Unit(&unit), Settings(settings), Healing(New<VirusLabEnemyHealing>()), Random(New<SystemRandom>()) {
    unit.Health->OnDamageReceived.Add(this, &VirusLabFlyingEnemyBrain::OnDamaged);
    unit.Health->OnDeath.Add(this, &VirusLabFlyingEnemyBrain::OnDeath);
    SetNextTarget();
}

void VirusLabFlyingEnemyBrain::Update(float deltaTime) {
    if (Dead || !Unit || !Unit->Move) {
        return;
    }
    Healing->Update(*Unit, LastDamagedTime, deltaTime);
    const Vector2 own = Unit->Transform->Position;
    const Vector2 hero = HeroPosition();
    // LastDamagedTime starts at the lowest float, so a flyer that was not hit yet does not flee.
    // With an EscapeTime of 1.5, a hit at 10.0 keeps it fleeing until 11.5, and another hit
    // restarts the span.
    if (BattleTime() - LastDamagedTime < Settings.EscapeTime) {
        Escaping = true;
        Unit->Move->SetSpeed(Settings.EscapeSpeed);
        Unit->Move->SetDirection(-(hero - own).Normalized());
        return;
    }
    // The first update after an escape drops the old target, since both the hero and the flyer may
    // have moved far from it.
    if (Escaping) {
        Escaping = false;
        SetNextTarget();
    }
    const Vector2 offset = MoveTarget - own;
    const float length = offset.Magnitude();
    Unit->Move->SetSpeed(Settings.FlySpeed);
    Unit->Move->SetDirection(length > NearlyZero ? offset / length : Vector2::Zero);
    const bool reached = length <= Settings.ReachDistance;
    // Measured from the target to the hero, not from the flyer: a target the hero has left behind
    // is replaced before it is reached.
    const bool strayed = Vector2::Distance(MoveTarget, hero) > Settings.FlyRadius;
    if (reached || strayed) {
        SetNextTarget();
    }
}

void VirusLabFlyingEnemyBrain::SetNextTarget() {
    const Vector2 hero = HeroPosition();
    // The ring starts at zero, so the whole disc is allowed. If no point is found, the hero's own
    // position becomes the target.
    MoveTarget = VirusLabRandomPoint::Around(hero, MinMax{0.0f, Settings.FlyRadius}, *Random, hero);
}

Vector2 VirusLabFlyingEnemyBrain::HeroPosition() const {
    const Ref<Battle>& battle = Battle::Active;
    if (battle && battle->Hero && battle->Hero->Transform) {
        return battle->Hero->Transform->Position;
    }
    // Without a hero the flyer's own position stands in, so its targets are picked around itself.
    return Unit && Unit->Transform ? Unit->Transform->Position : Vector2::Zero;
}

void VirusLabFlyingEnemyBrain::OnDamaged() {
    LastDamagedTime = BattleTime();
}

void VirusLabFlyingEnemyBrain::OnDeath() {
    Dead = true;
}

}

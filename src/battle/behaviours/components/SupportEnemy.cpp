/*
 * Drives a unit that looks for others on the enemy side, walks up to one, applies an action to it
 * and then cools down. Update searches, moves and, when no target is left, falls back on the
 * inherited wandering. Target is set by the search and cleared when the target is served, dead, at
 * full health or destroyed. PrevTarget keeps the search from choosing the same unit twice running
 * while another is available.
 */
#include "battle/behaviours/components/SupportEnemy.h"

#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/behaviours/vocabulary/IUnitCondition.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleExtensions.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/unit/IUnitMove.h"
#include "engine/physics/Contacts.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(SupportEnemy::Creator, IUnitComponentCreator) {
    FIELD(Cooldown);
    FIELD(Distance);
    FIELD(ChangeDirectionTime);
    FIELD(DistanceToHero);
    FIELD(IgnoreTarget).Optional();
    FIELD(ActionToTarget);
    FIELD(ChangeBehaviour).Optional();
}

Ref<IUpdatable> SupportEnemy::Creator::Create(game::Unit& unit) {
    const auto support = New<SupportEnemy>();
    support->Unit = unit;
    support->Config = this;
    support->Settings = {.ChangeDirectionTime = ChangeDirectionTime, .DistanceToHero = DistanceToHero};
    // Each unit gets its own instance, or none when the setting is left out.
    support->ChangeBehaviour = ChangeBehaviour ? ChangeBehaviour->Create() : nullptr;
    unit.Transform->OnCollisionStay().Add(support, &SupportEnemy::Bounce);
    Battle::Active->OnUnitDestroy.Add(support, &SupportEnemy::OnUnitDestroy);
    return support;
}

const TypeInfo* SupportEnemy::Creator::GetComponentType() const {
    return &TypeOf<SupportEnemy>();
}

void SupportEnemy::Update(float time) {
    // After a replacement the rest of the step is skipped, so this component gives the unit no
    // further orders in it.
    if (ChangeBehaviour && ChangeBehaviour->Replace(*Unit, *this)) {
        return;
    }
    if (CooldownTimeLeft > 0.0f) {
        CooldownTimeLeft -= time;
    }
    FindTarget();
    if (Target) {
        MoveToTarget();
    }
    // Checked again and not written as an else, because MoveToTarget may have just cleared the
    // target.
    if (!Target) {
        Wander(*Unit, time);
    }
}

bool SupportEnemy::IngoreTarget(game::Unit& unit) const {
    // Leaves out the unit itself, so it cannot become its own target.
    return Unit == &unit || (Config->IgnoreTarget && Config->IgnoreTarget->IsMet(unit)) || unit.Health->IsDead;
}

void SupportEnemy::FindTarget() {
    // A chosen target is kept until something clears it, even if another comes nearer.
    if (CooldownTimeLeft > 0.0f || Target) {
        return;
    }
    game::Unit* previous = PrevTarget.Get();
    const auto isSkipped = [this, previous](game::Unit& unit) { return &unit == previous || IngoreTarget(unit); };
    Target = BattleExtensions::GetNearestEnemyInRange(*Battle::Active, Unit->Transform->Position,
                                                      std::numeric_limits<float>::max(), isSkipped);
    // The search left out the previous target, so it is tried here as a last resort, under the
    // same rules.
    if (!Target && previous && !IngoreTarget(*previous)) {
        Target = previous;
    }
}

void SupportEnemy::MoveToTarget() {
    const UnitHealth& health = *Target->Health;
    // A target with nothing to restore is dropped and the search repeated at once. The search does
    // not look at health, so it may return the same unit; the unit then stands still, since a set
    // Target also prevents wandering.
    if (health.IsDead || health.Health >= health.MaxHealth()) {
        Target = {};
        Unit->Move->SetDirection(Vector2::Zero);
        FindTarget();
        return;
    }
    const Vector2 way = Target->Transform->Position - Unit->Transform->Position;
    // With a Distance of 2, a target 5 away is walked to, and one exactly 2 away is served.
    if (way.Magnitude() > Config->Distance) {
        Unit->Move->SetDirection(way.Normalized());
    } else {
        Serve(*Target);
    }
}

void SupportEnemy::Serve(game::Unit& target) {
    Unit->Move->SetDirection(Vector2::Zero);
    PrevTarget = target;
    Config->ActionToTarget->Apply(target, {Unit});
    CooldownTimeLeft = Config->Cooldown;
    Target = {};
    MarkAsNeedChangeRandomDirection();
    CurrentDirection = Vector2::Zero;
}

void SupportEnemy::OnUnitDestroy(game::Unit& unit) {
    // The event reports any unit of the battle, so the subscription made in Create is dropped only
    // when the component's own unit goes.
    if (Unit == &unit) {
        Battle::Active->OnUnitDestroy.Remove(this, &SupportEnemy::OnUnitDestroy);
    }
    if (Target == &unit) {
        Target = {};
    }
}

}

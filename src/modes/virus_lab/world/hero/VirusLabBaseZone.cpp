/*
 * Reacts to the hero crossing the base's trigger by flipping the battle's HeroInBase flag and
 * starting a deposit on the way in. The zone keeps no presence state of its own: the flag lives in
 * the active battle, which also reads DepositAction back from the zone when a deposit succeeds.
 */
#include "modes/virus_lab/world/hero/VirusLabBaseZone.h"

#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "core/components/physics/Trigger2DDelegates.h"
#include "engine/physics/Colliders.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "modes/virus_lab/quests/focus/VirusLabFocusTarget.h"
#include "modes/virus_lab/world/VirusLabBattle.h"

#include <algorithm>
#include <cmath>

namespace game {

DESCRIBE(VirusLabBaseZone, Component) {
    FIELD(Trigger);
    FIELD(DepositAction).Optional();
    FIELD(FocusTarget).Optional();
    FIELD(ArrowTarget).Optional();
}

Vector2 VirusLabBaseZone::Position() const {
    // The trigger may sit on another object than the zone, so its place is preferred.
    return Trigger ? Trigger->GetTransform().Position2D() : GetTransform().Position2D();
}

VirusLabFocusTarget VirusLabBaseZone::GetFocusTarget() const {
    return VirusLabFocusTarget::ForObject(&GetTransform(), FocusTarget, ArrowTarget);
}

void VirusLabBaseZone::WhenCreated() {
    if (!Trigger) {
        return;
    }
    Trigger->OnEnter.Add(this, &VirusLabBaseZone::OnEnter);
    Trigger->OnExit.Add(this, &VirusLabBaseZone::OnExit);
    if (const Handle<CircleCollider> circle = Trigger->GetComponent<CircleCollider>()) {
        const Vector3 scale = circle->GetTransform().WorldScale();
        // The larger axis counts, and abs covers mirrored objects: radius 2 under scale (-3, 1)
        // gives 6. Without a circle collider Radius stays 0.
        Radius = circle->Radius() * std::max(std::abs(scale.X), std::abs(scale.Y));
    }
}

void VirusLabBaseZone::WhenDestroyed() {
    if (Trigger) {
        Trigger->OnEnter.Remove(this, &VirusLabBaseZone::OnEnter);
        Trigger->OnExit.Remove(this, &VirusLabBaseZone::OnExit);
    }
}

void VirusLabBaseZone::OnEnter() {
    const Ref<VirusLabBattle>& world = VirusLabBattle::Active;
    // The flag check makes a repeated enter harmless: one deposit for each stay.
    if (world && world->Hero && !world->HeroInBase) {
        world->HeroInBase = true;
        world->Deposit();
    }
}

void VirusLabBaseZone::OnExit() {
    const Ref<VirusLabBattle>& world = VirusLabBattle::Active;
    if (world && world->Hero && world->HeroInBase) {
        world->HeroInBase = false;
    }
}

}

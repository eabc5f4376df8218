/*
 * Carries the hero from one pad to another in timed steps. HandleEnter locks his movement and
 * shows the effect, DoTeleport moves and frees him after TeleportDelay, and Activate makes the pad
 * usable again after ChargeTime if charges are left. The objects Activated and TeleportFx also
 * serve as state: whether they are active decides if the pad accepts anyone.
 */
#include "battle/behaviours/level/ArenaTeleport.h"

#include "battle/runtime/arena/Arena.h"
#include "battle/runtime/arena/Landscape.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/runtime/hero/HeroRigitbody.h"
#include "battle/units/UnitTransform.h"
#include "core/components/physics/Trigger2DDelegates.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(ArenaTeleport, Component) {
    FIELD(Priority);
    FIELD(Inside);
    FIELD(ToArena);
    FIELD(Charges);
    FIELD(ChargeTime);
    FIELD(Activated);
    FIELD(Deactived);
    FIELD(TeleportDelay);
    FIELD(TeleportFx);
    FIELD(TeleportFxTime);
    FIELD(Trigger);
}

void ArenaTeleport::CompleteTeleport() {
    TeleportFx->SetActive(true);
    CallAfter(TeleportFxTime, &ArenaTeleport::DisableTeleportFx);
}

void ArenaTeleport::WhenCreated() {
    Trigger->OnEnter.Add(this, &ArenaTeleport::HandleEnter);
}

void ArenaTeleport::HandleEnter(Collider& other) {
    if (!Activated->IsActiveSelf() || TeleportFx->IsActiveSelf() || _traveller) {
        return;
    }
    const Handle<HeroRigitbody> body = other.GetComponent<HeroRigitbody>();
    _traveller = body ? Cast<Hero>(body->Unit) : nullptr;
    if (!_traveller) {
        return;
    }
    _traveller->MovementLocker.Lock(*this);
    CompleteTeleport();
    CallAfter(TeleportDelay, &ArenaTeleport::DoTeleport);
}

void ArenaTeleport::DisableTeleportFx() {
    TeleportFx->SetActive(false);
}

void ArenaTeleport::DoTeleport() {
    if (!Battle::Active || !_traveller) {
        return;
    }
    if (IsInside()) {
        JumpInside();
    } else {
        Battle::Active->TeleportToArena(ToArena);
    }
    // Movement was locked in this pad's name, so the same pad has to release it, and before the
    // handle is cleared.
    _traveller->MovementLocker.Unlock(*this);
    _traveller = {};
    Activated->SetActive(false);
    Deactived->SetActive(true);
    CallAfter(ChargeTime, &ArenaTeleport::Activate);
}

void ArenaTeleport::JumpInside() {
    for (const Handle<ArenaTeleport> pad : Battle::Active->Arena->Landscape->GetComponentsInChildren<ArenaTeleport>()) {
        if (pad->GetSceneObject().Name() == Inside) {
            // The effect goes up before the hero arrives: while it shows, HandleEnter of that pad
            // ignores him and does not send him straight back.
            pad->CompleteTeleport();
            _traveller->Transform->Teleport(pad->GetTransform().Position2D());
            return;
        }
    }
}

void ArenaTeleport::Activate() {
    // A charge is taken after the jump. From 2, the first recharge leaves 1 and reopens the pad;
    // the second leaves 0 and it stays off.
    if (Charges > 0) {
        --Charges;
    }
    if (Charges != 0) {
        Activated->SetActive(true);
        Deactived->SetActive(false);
    }
}

}

/*
 * Puts a copy of the selected pet's figure into the container and switches it between standing and
 * walking. WhenCreated builds the copy; StartTraveling and CompleteTraveling merely leave a
 * request in PlayAnimation, which EachLateFrame hands to the animator and clears, while EachFrame
 * keeps the figure's own tickables running.
 */
#include "meta/modes/traveling/PetViewInTraveling.h"

#include "battle/units/UnitConfig.h"
#include "battle/units/UnitView.h"
#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "meta/heroes/PetConfig.h"
#include "meta/pets/PetItem.h"
#include "meta/pets/PetsComponent.h"
#include "meta/profile/PlayerProfile.h"

namespace game {

namespace {

const engine::AnimatorId Idle("Idle");
const engine::AnimatorId Walk("Walk");
/// Figures that share the enemies' controllers walk by this flag instead of a state of their own.
const engine::AnimatorId IsMoving("IsMoving");

}

DESCRIBE(PetViewInTraveling, Component) {
    FIELD(PetContainer).Optional();
}

void PetViewInTraveling::WhenCreated() {
    if (!HasProfile() || !PetContainer) {
        return;
    }
    const Ref<PetItem> pet = Profile().Pets().Selected();
    const Ref<PetConfig> config = pet ? pet->GetConfig() : nullptr;
    const Ref<UnitConfig> unit = config && config->Unit ? config->Unit.Get() : nullptr;
    // Each link from the pet to its view may be missing; the nulls fall through to this handle,
    // and the one check below then leaves PetView empty.
    const Handle<UnitView> original = unit ? unit->GetUnitView() : Handle<UnitView>{};
    if (!original) {
        return;
    }
    const engine::Random::Aside aside;
    PetView = Instantiate(original, Handle<Transform>(&PetContainer->GetTransform()));
    PetView->GetTransform().SetLocalPosition({});
    PetView->GetTransform().SetLocalScale(Vector3::One * unit->GetViewScale());
    PetView->CollectTickables();
    PlayAnimation = Idle;
}

void PetViewInTraveling::StartTraveling() {
    PlayAnimation = Walk;
}

void PetViewInTraveling::CompleteTraveling() {
    PlayAnimation = Idle;
}

void PetViewInTraveling::EachFrame() {
    if (PetView) {
        // Unscaled time keeps the figure moving even while the game's time scale is slowed or
        // zero.
        PetView->UpdateTickables(Time::UnscaledDelta());
    }
}

void PetViewInTraveling::EachLateFrame() {
    if (!PlayAnimation) {
        return;
    }
    const Handle<engine::Animator> animator = PetView ? PetView->GetComponent<engine::Animator>() : nullptr;
    if (animator && animator->HasState(*PlayAnimation)) {
        animator->Play(*PlayAnimation);
    } else if (animator && animator->HasParameter(IsMoving)) {
        // Walk sets the flag and Idle clears it; a figure with neither the state nor the parameter
        // is left as it is.
        animator->SetBool(IsMoving, *PlayAnimation == Walk);
    }
    // Cleared even when no animator took it, so a request is tried in one late frame and not
    // repeated.
    PlayAnimation.reset();
}

}

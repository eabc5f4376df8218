/*
 * Shows the chosen main reward as either an animated pet or an icon, together with its guarantee
 * count or collected mark. Refresh reads the profile's wheel and switches the containers, building
 * a pet figure only when the pet changes. The frame update then moves that figure, and the late
 * update starts its idle animation once.
 */
#include "meta/events/roulette_wheel/RouletteWheelMainItemUI.h"

#include "battle/units/UnitConfig.h"
#include "battle/units/UnitView.h"
#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "meta/events/roulette_wheel/RouletteWheelComponent.h"
#include "meta/heroes/PetConfig.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/kinds/PetRewards.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(RouletteWheelMainItemUI, Component) {
    FIELD(ItemIcon);
    FIELD(NotPetContainer);
    FIELD(PetViewContainer);
    FIELD(AttemptsContainer);
    FIELD(RemainAttemptsText);
    FIELD(CollectedContainer);
}

void RouletteWheelMainItemUI::Refresh() {
    if (!HasProfile()) {
        return;
    }
    const RouletteWheelComponent& event = Profile().RouletteWheel();
    const Ref<IReward> reward = event.GetMainItemReward();
    PetViewContainer->GetSceneObject().SetActive(false);
    NotPetContainer->SetActive(false);
    const auto* pet = reward ? dynamic_cast<const PetReward*>(&reward->ResolvedUI()) : nullptr;
    if (pet && pet->Pet()) {
        PetViewContainer->GetSceneObject().SetActive(true);
        // The same pet keeps its figure, so repeated refreshes do not restart its animation.
        if (pet->Pet() != PetConfig) {
            ShowPet(pet->Pet());
        }
    } else {
        // Forgetting the pet along with its figure lets a later return to the same pet build it
        // anew.
        PetConfig = nullptr;
        DestroyPetView();
        NotPetContainer->SetActive(true);
    }
    if (reward) {
        ItemIcon->Init(reward);
    }
    RemainAttemptsText->SetText(Localized("roulettewheel_ui.item.remain_attempts", event.GetMainItemRemainAttempts()));
    // The limit is tested first because an unlimited item reports UnlimitedRemain instead of a
    // real remainder.
    const bool collected = event.MainItemHasLimit() && event.GetMainItemRemainLimit() < 1;
    CollectedContainer->SetActive(collected);
    AttemptsContainer->SetActive(!collected);
}

void RouletteWheelMainItemUI::ShowPet(const Ref<game::PetConfig>& pet) {
    DestroyPetView();
    // Stored before the view is looked up, so a pet without a view is not tried again on each
    // refresh.
    PetConfig = pet;
    const Ref<UnitConfig> unit = pet->Unit ? pet->Unit.Get() : nullptr;
    const Handle<UnitView> original = unit ? unit->GetUnitView() : Handle<UnitView>{};
    if (!original) {
        return;
    }
    // A figure in a menu takes nothing from the draws of a seeded battle.
    const engine::Random::Aside aside;
    PetView = Instantiate(original, PetViewContainer);
    PetView->GetTransform().SetLocalPosition({pet->UIOffset.X, pet->UIOffset.Y, 0.0f});
    PetView->GetTransform().SetLocalScale(Vector3::One * pet->UIScale);
    PetView->CollectTickables();
    // Only requests the animation; EachLateFrame starts it.
    PlayPetUIAnimation = true;
}

void RouletteWheelMainItemUI::DestroyPetView() {
    if (PetView) {
        Destroy(PetView->GetSceneObject());
    }
    PetView = {};
    PlayPetUIAnimation = false;
}

void RouletteWheelMainItemUI::EachFrame() {
    if (PetView) {
        const engine::Random::Aside aside;
        // Unscaled time keeps the figure moving when the game's time scale is slowed or stopped.
        PetView->UpdateTickables(engine::Time::UnscaledDelta());
    }
}

void RouletteWheelMainItemUI::EachLateFrame() {
    if (!PlayPetUIAnimation || !PetView) {
        return;
    }
    // Cleared before the state is looked up, so a figure without the idle state is asked only
    // once.
    PlayPetUIAnimation = false;
    const Handle<engine::Animator> animator = PetView->GetComponent<engine::Animator>();
    if (animator && animator->HasState(IdleAnimation)) {
        animator->Play(IdleAnimation);
    }
}

}

/*
 * Opens the modes list and keeps the button's markers in step with the profile. Refresh() switches
 * between the locked and unlocked looks, while WhenStarted() begins a repeating call of
 * UpdateBadges() for the badges. Both leave the view as it is without a profile or a
 * configuration.
 */
#include "meta/campaign/stage_modes/AlternativeModesButton.h"

#include "engine/reflect/Describe.h"
#include "meta/campaign/stage_modes/AlternativeModesComponent.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(AlternativeModesButton, Component) {
    FIELD(Budge).Optional();
    FIELD(BudgeAds).Optional();
    FIELD(Button);
    FIELD(Locked).Optional();
    FIELD(Unlocked).Optional();
    METHOD(Open);
}

namespace {

void ShowIf(const Handle<SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}

void AlternativeModesButton::WhenStarted() {
    Button->onClick().Add(this, &AlternativeModesButton::Open);
    if (HasProfile() && Profile().AlternativeModes().Config()) {
        // Each mode's feature gets the chance to present its unlocking at this button, whose
        // transform is passed along.
        for (const Ref<IAlternativeModeInfo>& info : Profile().AlternativeModes().Config()->Modes) {
            if (info && info->Feature()) {
                info->Feature()->TryShowUnlockedUI(Handle<engine::Transform>(&GetTransform()), false);
            }
        }
    }
    CallRepeating(0.0f, 1.0f, &AlternativeModesButton::UpdateBadges);
}

void AlternativeModesButton::Open() {
    // None asks for the list alone, with no mode's start popup.
    UI::OpenAlternativeModes(BattleType::None);
}

void AlternativeModesButton::UpdateBadges() {
    if (!Budge || !HasProfile() || !Profile().AlternativeModes().Config()) {
        return;
    }
    bool badge = false;
    bool adsBadge = false;
    for (const Ref<IAlternativeModeInfo>& info : Profile().AlternativeModes().Config()->Modes) {
        // One mode is enough to set a flag, and once it is set the remaining modes are not asked.
        badge = badge || (info && info->NeedShowNotification(false));
        adsBadge = adsBadge || (info && info->NeedShowNotification(true));
    }
    ShowIf(Budge, badge);
    // The ads badge gives way to the plain one, so the two are not shown together.
    ShowIf(BudgeAds, !badge && adsBadge);
}

void AlternativeModesButton::Refresh() {
    if (!HasProfile() || !Profile().AlternativeModes().Config()) {
        return;
    }
    const bool unlocked = Profile().AlternativeModes().IsUnlocked();
    ShowIf(Locked, !unlocked);
    ShowIf(Unlocked, unlocked);
}

}

/*
 * Fills the card of one level and counts down its wait while it is locked by time. SetTo draws
 * everything and sets TimeLocked; the frame update works on the timer only while that flag is set.
 * When the wait runs out, the timer calls SetTo again, which swaps the timer for the start label
 * and asks anew whether the level can be played.
 */
#include "meta/events/frontier/screens/FrontierLevelItemUI.h"

#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "meta/events/frontier/FrontierComponent.h"
#include "meta/menu/ItemIconUI.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(FrontierLevelItemUI, Component) {
    FIELD(LevelText);
    FIELD(LevelLocalization);
    FIELD(RewardsParent);
    FIELD(StartButton);
    FIELD(StartButtonLabel).Optional();
    FIELD(UnlockTimerText).Optional();
    METHOD(StartLevel);
}

void FrontierLevelItemUI::WhenCreated() {
    _rewards.Init(RewardsParent);
    StartButton->onClick().Add(this, &FrontierLevelItemUI::StartLevel);
}

void FrontierLevelItemUI::SetTo(std::int32_t level) {
    Level = level;
    LevelText->SetText(Localized(LevelLocalization, level));
    const std::int32_t wait = UnlockWaitTime(level);
    // Set before RefreshUnlockTimer below, which returns at once while the flag is false.
    TimeLocked = wait > 0;
    // The label and the timer exclude each other: a wait of 30 shows the timer, a wait of 0 the
    // label.
    ShowPart(StartButtonLabel, "StartButtonLabel", wait < 1);
    ShowPart(UnlockTimerText ? Handle<SceneObject>(&UnlockTimerText->GetSceneObject()) : nullptr, "UnlockTimerText",
             TimeLocked);
    RefreshUnlockTimer();
    ShowRewards();
    StartButton->SetInteractable(HasProfile() && Profile().Frontier().CanPlay(level));
}

// A part that is not assigned is logged and skipped, so the rest of the card still draws; the
// warning repeats with every SetTo.
void FrontierLevelItemUI::ShowPart(const Handle<SceneObject>& part, const char* field, bool shown) {
    if (!part) {
        Log::Warning(std::string("FrontierLevelItemUI.") + field + " не прокинут");
        return;
    }
    part->SetActive(shown);
}

void FrontierLevelItemUI::ShowRewards() {
    const Ref<RewardsList> rewards = HasProfile() ? Profile().Frontier().LevelRewards(Level) : nullptr;
    int shown = 0;
    if (rewards) {
        for (const Ref<IReward>& reward : rewards->Rewards) {
            _rewards.Get(shown)->Init(reward);
            shown += 1;
        }
    }
    // Without rewards shown stays 0, so the icons of the previous level are all disabled.
    _rewards.DisableStartsWith(shown);
}

std::int32_t FrontierLevelItemUI::UnlockWaitTime(std::int32_t level) const {
    if (!HasProfile()) {
        return 0;
    }
    const FrontierComponent& frontier = Profile().Frontier();
    // With 4 levels completed, level 5 returns its time and level 6 returns 0. Level 6 thus shows
    // the start label, and whether it can be pressed rests on CanPlay alone.
    return level == frontier.CompletedLevel() + 1 ? frontier.TimeToUnlock(level) : 0;
}

void FrontierLevelItemUI::EachFrame() {
    RefreshUnlockTimer();
}

void FrontierLevelItemUI::RefreshUnlockTimer() {
    if (!TimeLocked) {
        return;
    }
    const std::int32_t wait = UnlockWaitTime(Level);
    if (wait <= 0) {
        // SetTo comes back into RefreshUnlockTimer, but having read a wait of 0 it has cleared
        // TimeLocked, so the nested call ends there.
        SetTo(Level);
        return;
    }
    if (UnlockTimerText) {
        UnlockTimerText->SetText(ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(wait));
    }
}

void FrontierLevelItemUI::StartLevel() {
    if (HasProfile()) {
        Profile().Frontier().StartLevel(Level);
    }
}

}

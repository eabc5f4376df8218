/*
 * Decides whether the idle chest's window may open, fills it, and pays out what the chest holds.
 * Open checks the profile, the configuration and the feature gate, then hands the configured
 * window to the popup code. Once created, the window writes its level and rates a single time,
 * while the accumulated rewards, the time and the button are looked at again each frame. The chest
 * component does the arithmetic; the state kept here is the second count last drawn.
 */
#include "meta/modes/AfkChestUI.h"

#include "core/extensions/StringExtensions.h"
#include "engine/reflect/Describe.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/menu/ItemListUI.h"
#include "meta/menu/UI.h"
#include "meta/modes/AfkChestComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/ReceivedRewards.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"
#include "presentation/widgets/ModalWindow.h"

#include <algorithm>

namespace game {

DESCRIBE(AfkChestUI, Component) {
    FIELD(ModalWindow);
    FIELD(LevelText).Optional();
    FIELD(Rewards).Optional();
    FIELD(GoldPerDayText).Optional();
    FIELD(BlueprintsPerDayText).Optional();
    FIELD(AfkTimeText).Optional();
    FIELD(MaxAfkTimeText).Optional();
    FIELD(CollectButton);
    FIELD(CollectButtonText);
    METHOD(OnCollectButton);
}

namespace {

std::string RemainTime(int seconds) {
    return ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(seconds);
}

std::string PerDay(int amount) {
    return StringExtensions::ToCurrenyString(amount) + "/" + Localized("D");
}

}

void AfkChestUI::Open() {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    // Open is static and has no view to ask, so the profile comes from the current player; a
    // missing profile or configuration ends the call silently.
    if (!profile || !profile->AfkChest().Config()) {
        return;
    }
    const AfkChestConfig& config = *profile->AfkChest().Config();
    // A chest whose configuration names no feature has no gate and opens straight away; a locked
    // one answers with its description.
    if (config.Feature && !config.Feature->IsUnlocked()) {
        UI::ShowGlobalMessage(config.Feature->LockedDescription());
        return;
    }
    UI::ShowPopup(config.UI);
}

void AfkChestUI::WhenCreated() {
    if (!HasProfile()) {
        return;
    }
    CollectButton->onClick().Add(this, &AfkChestUI::OnCollectButton);
    Profile().AfkChest().OnPopupOpened();
    FillStatic();
    FillLive();
}

void AfkChestUI::EachFrame() {
    if (HasProfile()) {
        FillLive();
    }
}

void AfkChestUI::FillStatic() {
    const AfkChestComponent& chest = Profile().AfkChest();
    if (LevelText) {
        LevelText->SetText(Localized("common.level", chest.Level()));
    }
    if (GoldPerDayText) {
        const int gold = chest.GoldForSeconds(AfkChestComponent::SecondsInDay);
        const int vip = chest.GetGoldVipBonus();
        // The day's gold already contains the VIP bonus, so the bonus is taken out before it is
        // shown as its own term: 1200 in all with a bonus of 200 reads as 1000 + 200 per day.
        GoldPerDayText->SetText(vip < 1 ? PerDay(gold)
                                        : StringExtensions::ToCurrenyString(gold - vip) + " + " + PerDay(vip));
    }
    if (BlueprintsPerDayText) {
        BlueprintsPerDayText->SetText(PerDay(chest.BlueprintsForSeconds(AfkChestComponent::SecondsInDay)));
    }
    if (MaxAfkTimeText) {
        MaxAfkTimeText->SetText(Localized("afk_chest_ui.max_afk_time", RemainTime(chest.GetFullCapacitySeconds())));
    }
}

/// Redraws only when the accumulated time has moved on.
void AfkChestUI::FillLive() {
    const AfkChestComponent& chest = Profile().AfkChest();
    const int seconds = chest.AccumulatedSeconds();
    // The field starts at -1, so a chest with 0 seconds accumulated is still drawn the first time.
    if (seconds == _shownSeconds) {
        return;
    }
    _shownSeconds = seconds;
    if (Rewards) {
        const std::vector<Ref<IReward>> rewards = chest.GetAccumulatedRewards();
        Rewards->GetSceneObject().SetActive(!rewards.empty());
        Rewards->Init(rewards, true);
    }
    if (AfkTimeText) {
        AfkTimeText->SetText(Localized("afk_chest_ui.afk_time", RemainTime(seconds)));
    }
    const bool collectable = chest.CanCollectAccumulated();
    CollectButton->SetInteractable(collectable);
    // A lock of 600 seconds with 450 accumulated shows 150 left; past the lock the difference
    // turns negative and is held at 0.
    const int locked = std::max(chest.Config()->LockCollectionSeconds - seconds, 0);
    CollectButtonText->SetText(collectable ? Localized("afk_chest_ui.collect_button") : RemainTime(locked));
}

void AfkChestUI::OnCollectButton() {
    const Ref<ReceivedRewards> received = Profile().AfkChest().CollectAccumulatedRewards();
    if (received) {
        UI::ShowRewards(received.Get());
    }
    // Runs even when nothing was received, so the window closes after each press.
    UI::Refresh();
    ModalWindow->Close();
}

}

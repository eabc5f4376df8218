/*
 * Fills the metro's panel from the profile's MetroComponent and keeps it current. RefreshUI draws
 * the whole panel at creation, and UpdateTimer then renews once a second the parts that change
 * with time. The component is fetched again through Metro() in each step, so no pointer to it is
 * kept between ticks. RefreshUI and UpdateTimer test it for null before they call UpdateTickets
 * and UpdateNotifications, which rely on that test.
 */
#include "meta/campaign/stage_modes/metro/MetroModePanel.h"

#include "battle/units/unit/HeorStatsStringExtensions.h"
#include "engine/reflect/Describe.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/campaign/result/BattleResult.h"
#include "meta/campaign/stage_modes/metro/MetroComponent.h"
#include "meta/campaign/stage_modes/metro/MetroMapUI.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/menu/ItemListUI.h"
#include "meta/menu/UI.h"
#include "meta/profile/Game.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

namespace game {

// The code below tests the optional fields before it uses them; the texts and OpenButton are used
// directly, so they must be assigned.
DESCRIBE(MetroModePanel, AlternativeModePanel) {
    FIELD(MetroMapUI);
    FIELD(StageText);
    FIELD(PowerText);
    FIELD(TimerText);
    FIELD(TicketsText);
    FIELD(Rewards).Optional();
    FIELD(NotificationBadge).Optional();
    FIELD(AdsNotificationBadge).Optional();
    FIELD(UnlockedContainer).Optional();
    FIELD(LockedContainer).Optional();
    FIELD(LockedText).Optional();
    FIELD(UnactiveFade).Optional();
    FIELD(OpenButton);
    METHOD(OnOpenClicked);
}

namespace {

void ShowIf(const Handle<SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}

// A metro without a config counts as absent, so one null test covers a missing profile and a
// missing config.
MetroComponent* MetroModePanel::Metro() const {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    return profile && profile->Metro().Config() ? &profile->Metro() : nullptr;
}

/// Each metro battle's result brings the map back once.
void MetroModePanel::WhenCreated() {
    OpenButton->onClick().Add(this, &MetroModePanel::OnOpenClicked);
    CallRepeating(1.0f, 1.0f, &MetroModePanel::UpdateTimer);
    RefreshUI();
    const Ref<BattleResult>& result = Game::LastBattleResult();
    // LastBattleResult is static and outlives the panel, so a panel built again while the same
    // result is still the latest leaves the map closed.
    if (result && result != LastBattleResult && result->Type == BattleType::Metro) {
        LastBattleResult = result;
        OnOpenClicked();
    }
}

void MetroModePanel::RefreshUI() {
    // Cleared first because the absent and the locked metro both return early and would otherwise
    // keep the old stage text.
    StageText->SetText("");
    MetroComponent* metro = Metro();
    if (!metro) {
        return;
    }
    if (!metro->Unlocked()) {
        ShowIf(UnlockedContainer, false);
        ShowIf(LockedContainer, true);
        ShowIf(UnactiveFade, false);
        if (LockedText && metro->Feature()) {
            LockedText->SetText(metro->Feature()->LockedDescription());
        }
        return;
    }
    const bool running = metro->IsActive();
    if (running) {
        // Rows count from zero, so EffectiveRow 0 of 10 rows passes 1 and 10 to the text.
        StageText->SetText(Localized("metro_ui.stage_progress", metro->EffectiveRow() + 1, metro->TotalRows()));
    } else {
        StageText->SetText(Localized("metro_ui.not_started"));
    }
    UpdatePower();
    TimerText->SetText(running
                           ? ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(metro->GetRemainingTime())
                           : std::string("-"));
    UpdateTickets();
    // With no run the list stays empty, and an empty list hides the whole widget instead of being
    // passed to Init.
    if (Rewards) {
        const std::vector<Ref<IReward>> rewards =
            running ? metro->GetLastCompletedNodeRewards() : std::vector<Ref<IReward>>{};
        Rewards->GetSceneObject().SetActive(!rewards.empty());
        if (!rewards.empty()) {
            Rewards->Init(rewards, true);
        }
    }
    ShowIf(UnactiveFade, !CanContinue());
    UpdateNotifications();
    UpdateTimer();
}

// Only tickets decide this, not whether a run is going; without a metro the answer is false.
bool MetroModePanel::CanContinue() {
    MetroComponent* metro = Metro();
    return metro && metro->GetTickets() > 0;
}

// The dash stands for a power that is not known: no run, or a PowerUI of zero or less. UpdateTimer
// looks for this same text, so the two must change together.
void MetroModePanel::UpdatePower() {
    MetroComponent* metro = Metro();
    if (!metro || !metro->IsActive()) {
        PowerText->SetText("-");
        return;
    }
    const float enemyPower = metro->GetScaleConfig().PowerUI;
    if (enemyPower <= 0.0f) {
        PowerText->SetText("-");
        return;
    }
    PowerText->SetText(HeorStatsStringExtensions::ToPowerString(enemyPower));
    UI::SetEnemyPowerColor(*PowerText, static_cast<float>(MainChainComponent::HeroPower()), enemyPower);
}

void MetroModePanel::UpdateTickets() {
    MetroComponent* metro = Metro();
    TicketsText->SetText(std::to_string(metro->GetTickets()) + "/" + std::to_string(metro->FreeAttempts()));
}

void MetroModePanel::UpdateNotifications() {
    MetroComponent* metro = Metro();
    const bool badge = metro->NeedShowNotification(false);
    ShowIf(NotificationBadge, badge);
    // The ads badge gives way to the ordinary one, so the two are not shown together.
    ShowIf(AdsNotificationBadge, !badge && metro->NeedShowNotification(true));
}

void MetroModePanel::UpdateTimer() {
    MetroComponent* metro = Metro();
    if (!metro || !metro->Unlocked()) {
        return;
    }
    if (metro->IsActive()) {
        TimerText->SetText(ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(metro->GetRemainingTime()));
        // The power is worked out again only while the label still holds the dash, so a run begun
        // after the panel was built gets its number within about a second.
        if (PowerText->GetText() == "-") {
            UpdatePower();
        }
    }
    UpdateTickets();
    UpdateNotifications();
}

void MetroModePanel::OnOpenClicked() {
    UI::ShowPopup(MetroMapUI);
}

}

/*
 * Shows the metro's current row and lets the player fight it or take the last won node's reward
 * again. WhenCreated stores the arena and draws everything through UpdateUI; a repeating
 * UpdateTimer then renews only the countdown. Both click handlers check the tickets again
 * themselves, whatever the buttons show. The small update methods use the profile directly, so
 * HasMetro must have passed before they are called.
 */
#include "meta/campaign/stage_modes/metro/MetroNodePopupUI.h"

#include "battle/runtime/hud/ArenaFeaturesListUI.h"
#include "battle/units/unit/HeorStatsStringExtensions.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Loop.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/campaign/stage_modes/metro/MetroComponent.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/menu/ItemListUI.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(MetroNodePopupUI, Component) {
    FIELD(TitleText);
    FIELD(PowerText);
    FIELD(CantStartMessage).Optional();
    FIELD(FeaturesListUI).Optional();
    FIELD(TicketsText);
    FIELD(StartButton);
    FIELD(StartButtonText);
    FIELD(Rewards).Optional();
    FIELD(PreviousReward).Optional();
    FIELD(PreviousDifficultyPanel).Optional();
    METHOD(OnStartClicked);
    METHOD(OnPreviousDifficultyClicked);
}

namespace {

bool HasMetro() {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    return profile && profile->Metro().Config();
}

}

void MetroNodePopupUI::WhenCreated() {
    // Without a metro the popup stays as it was built: no click handler and no timer are added.
    if (!HasMetro()) {
        return;
    }
    // The arena must be set before UpdateUI, which passes it to the features list.
    Arena = Profile().Metro().GetArena();
    UpdateUI();
    StartButton->onClick().Add(this, &MetroNodePopupUI::OnStartClicked);
    CallRepeating(1.0f, 1.0f, &MetroNodePopupUI::UpdateTimer);
}

void MetroNodePopupUI::UpdateUI() {
    if (!HasMetro()) {
        return;
    }
    MetroComponent& metro = Profile().Metro();
    TitleText->SetText(Localized("metro_ui.stage_progress", metro.EffectiveRow() + 1, metro.TotalRows()));
    const float enemyPower = metro.GetScaleConfig().PowerUI;
    PowerText->SetText(HeorStatsStringExtensions::ToPowerString(enemyPower));
    UI::SetEnemyPowerColor(*PowerText, static_cast<float>(MainChainComponent::HeroPower()), enemyPower);
    if (Rewards) {
        Rewards->Init(metro.GetRewards(), true);
    }
    if (FeaturesListUI && Arena) {
        const int lines = FeaturesListUI->SetTo(*Arena);
        // SetTo returns the number of lines, and a list with none is hidden.
        FeaturesListUI->GetSceneObject().SetActive(lines > 0);
    }
    UpdateTickets();
    UpdatePreviousDifficulty();
    UpdateStartButton();
    UpdateTimer();
    // The listener is called last, when the widgets already show the new state.
    if (OnUpdateUI) {
        OnUpdateUI();
    }
}

void MetroNodePopupUI::UpdateTickets() {
    MetroComponent& metro = Profile().Metro();
    TicketsText->SetText(std::to_string(metro.GetTickets()) + "/" + std::to_string(metro.FreeAttempts()));
}

void MetroNodePopupUI::UpdatePreviousDifficulty() {
    MetroComponent& metro = Profile().Metro();
    // The first row has no won node behind it: CurrentRow 0 hides the panel, while CurrentRow 1
    // with one ticket shows it.
    const bool shown = metro.CurrentRow() >= 1 && metro.GetTickets() > 0;
    if (PreviousDifficultyPanel) {
        PreviousDifficultyPanel->SetActive(shown);
    }
    const std::vector<Ref<IReward>> previous = metro.GetLastCompletedNodeRewards();
    // Only the first reward is shown; with an empty list the icon keeps what it had.
    if (PreviousReward && !previous.empty()) {
        PreviousReward->Init(previous.front());
    }
}

// The start button's label has two uses: the start text while there are tickets, otherwise the
// time until they are refilled. In the second case the button is also disabled.
void MetroNodePopupUI::UpdateStartButton() {
    MetroComponent& metro = Profile().Metro();
    const bool hasTickets = metro.GetTickets() > 0;
    StartButton->SetInteractable(hasTickets);
    if (hasTickets) {
        StartButtonText->SetText(Localized("common.start_button"));
    } else {
        StartButtonText->SetText(
            ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(metro.GetRefillRemainTime()));
    }
}

/// Without tickets the start button counts down to midnight.
void MetroNodePopupUI::UpdateTimer() {
    if (!HasMetro()) {
        return;
    }
    MetroComponent& metro = Profile().Metro();
    // While tickets remain the label is left alone, so the start text set by UpdateStartButton is
    // not overwritten each second.
    if (metro.GetTickets() <= 0) {
        StartButtonText->SetText(
            ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(metro.GetRefillRemainTime()));
    }
}

/// The battle's load destroys this popup, so the battle starts on the next frame.
void MetroNodePopupUI::OnStartClicked() {
    if (!HasMetro()) {
        return;
    }
    if (Profile().Metro().GetTickets() <= 0) {
        // An empty key means that no message was authored, so the click is ignored silently.
        if (!CantStartMessage.empty()) {
            UI::ShowGlobalMessage(Localized(CantStartMessage));
        }
        return;
    }
    // The lambda captures nothing from the popup, so it can run after the popup is gone. It asks
    // HasMetro again because the profile is looked up anew on that later frame.
    Loop::Post([] {
        if (HasMetro()) {
            Profile().Metro().Start();
        }
    });
}

void MetroNodePopupUI::OnPreviousDifficultyClicked() {
    if (!HasMetro() || Profile().Metro().GetTickets() <= 0) {
        return;
    }
    Profile().Metro().FastComplete();
    // FastComplete may change the tickets, the row and the rewards, so the whole popup is drawn
    // again rather than single labels.
    UpdateUI();
}

void MetroNodePopupUI::Close() {
    Destroy(Handle<SceneObject>(&GetSceneObject()));
}

}

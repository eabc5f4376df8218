/*
 * Fills the rollback chain's mode panel once, on creation, and passes its start button on to
 * RollbackChainComponent. WhenCreated either hands a locked mode to ShowLocked and stops, or rolls
 * back an ended run and then reads stage, power, tickets and rewards from the component. The panel
 * keeps no copy of that state, so StartLevel asks the component again on a click. StartButton is
 * the one widget used without a check; the others may be left unset.
 */
#include "meta/modes/rollback/RollbackChainModePanel.h"

#include "battle/units/unit/HeorStatsStringExtensions.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/campaign/stage_modes/AlternativeModePanel.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/menu/ItemListUI.h"
#include "meta/menu/UI.h"
#include "meta/modes/rollback/RollbackChainComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(RollbackChainModePanel, Component) {
    FIELD(ModePanel).Optional();
    FIELD(InfoPopupTemplate).Optional();
    FIELD(CaptionText).Optional();
    FIELD(PowerText).Optional();
    FIELD(TicketsText).Optional();
    FIELD(Rewards).Optional();
    FIELD(StartButton);
    FIELD(StartButtonNotification).Optional();
    FIELD(InfoButton).Optional();
    FIELD(UnlockedContainer).Optional();
    FIELD(LockedContainer).Optional();
    FIELD(LockedText).Optional();
    FIELD(UnactiveFade).Optional();
    METHOD(StartLevel);
    METHOD(ShowInfo);
}

namespace {

void ShowIf(const Handle<SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}

void RollbackChainModePanel::WhenCreated() {
    if (!HasProfile() || !Profile().RollbackChain().Config()) {
        return;
    }
    RollbackChainComponent& chain = Profile().RollbackChain();
    if (!chain.Unlocked()) {
        ShowLocked();
        return;
    }
    ShowIf(UnlockedContainer, true);
    ShowIf(LockedContainer, false);
    // Must come before the reads below: caption, power and rewards depend on the progress it may
    // reset.
    chain.TryResetProgress();
    if (CaptionText) {
        CaptionText->SetText(Localized("rollback_chain_ui.caption", chain.StageText()));
    }
    if (PowerText) {
        // Kept in a local so that the number shown and the colour comparing it with the hero's
        // power use the same value.
        const float enemyPower = chain.GetScaleConfig().PowerUI;
        PowerText->SetText(HeorStatsStringExtensions::ToPowerString(enemyPower));
        UI::SetEnemyPowerColor(*PowerText, static_cast<float>(MainChainComponent::HeroPower()), enemyPower);
    }
    if (TicketsText) {
        TicketsText->SetText(Format("{0}/{1}", chain.Tickets(), chain.Config()->FreeAttemps));
    }
    // Cleared first so that one click runs StartLevel once, whatever listeners the button already
    // had.
    StartButton->onClick().Clear();
    StartButton->onClick().Add(this, &RollbackChainModePanel::StartLevel);
    if (InfoButton) {
        InfoButton->onClick().Clear();
        InfoButton->onClick().Add(this, &RollbackChainModePanel::ShowInfo);
    }
    ShowIf(StartButtonNotification, chain.NeedShowNotification(false));
    const RollbackChainConfig::RewardsByStage* rewards = chain.Config()->GetRewardsForStage(chain.Stage());
    if (Rewards && rewards) {
        Rewards->Init(rewards->VisualRewards, true);
    }
    // Only the fade marks a lack of tickets. The button is not disabled here, so a click can still
    // reach the message in StartLevel.
    ShowIf(UnactiveFade, chain.Tickets() <= 0);
}

// Returns the panel to its locked look. The fade is hidden as well, since it stands for missing
// tickets and not for a closed mode.
void RollbackChainModePanel::ShowLocked() {
    StartButton->SetInteractable(false);
    ShowIf(UnlockedContainer, false);
    ShowIf(LockedContainer, true);
    ShowIf(UnactiveFade, false);
    if (LockedText && Profile().RollbackChain().Config()->Feature) {
        LockedText->SetText(Profile().RollbackChain().Config()->Feature->LockedDescription());
    }
    if (CaptionText) {
        CaptionText->SetText({});
    }
}

void RollbackChainModePanel::StartLevel() {
    if (!HasProfile()) {
        return;
    }
    RollbackChainComponent& chain = Profile().RollbackChain();
    // Tickets are counted at the click, not taken from what the panel showed when it was created.
    if (chain.CanStart()) {
        chain.StartLevel();
        return;
    }
    UI::ShowGlobalMessage(Localized("rollback_chain_ui.wait_refill_attemps"));
}

void RollbackChainModePanel::ShowInfo() {
    if (InfoPopupTemplate) {
        UI::ShowPopup(InfoPopupTemplate);
    }
}

// Applies the same test as the component's CanStart: at least one ticket.
bool RollbackChainModePanel::CanContinue() const {
    return Profile().RollbackChain().Tickets() > 0;
}

}

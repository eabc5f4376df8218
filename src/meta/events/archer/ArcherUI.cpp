/*
 * Drives the archer event's screen from the profile's event component, which holds the real state;
 * the screen itself keeps only the stage being browsed. Creation tells the event that the popup is
 * open and wires the buttons, and destruction reports it closed. The start picks the stage and
 * draws everything, after which a repeating call redraws just the texts that change with time.
 * Browsing redraws the stage alone, while collecting rewards ends in a full redraw.
 */
#include "meta/events/archer/ArcherUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/events/archer/ArcherComponent.h"
#include "meta/events/archer/ArcherStageUI.h"
#include "meta/events/archer/ArcherTraderUI.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/ReceivedRewards.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"
#include "presentation/widgets/tooltips/TextTooltip.h"

namespace game {

DESCRIBE(ArcherUI, Component) {
    FIELD(TraderButton);
    FIELD(StartButton);
    FIELD(ShopButton);
    FIELD(CollectRewardsButton);
    FIELD(EventTimer);
    FIELD(MainReward);
    FIELD(InfoTooltip);
    FIELD(StartText);
    FIELD(AttemptRemainTimeText);
    FIELD(AttemptRemainTimeContainer);
    FIELD(StageUI);
    FIELD(NextStageButton);
    FIELD(PrevStageButton);
    FIELD(NextStageButtonContainer);
    FIELD(PrevStageButtonContainer);
    FIELD(TraderButtonContainer);
    FIELD(StartButtonContainer);
    FIELD(CollectRewardsButtonContainer);
    FIELD(TraderUITemplate);
    METHOD(Close);
}

void ArcherUI::WhenCreated() {
    Profile().Archer().OnPopupOpened();
    TraderButton->onClick().Add(this, &ArcherUI::OpenTrader);
    StartButton->onClick().Add(this, &ArcherUI::StartLevel);
    ShopButton->onClick().Add(this, &ArcherUI::OpenShop);
    CollectRewardsButton->onClick().Add(this, &ArcherUI::Collect);
    NextStageButton->onClick().Add(this, &ArcherUI::ShowNextStage);
    PrevStageButton->onClick().Add(this, &ArcherUI::ShowPrevStage);
}

void ArcherUI::WhenDestroyed() {
    // The screen may be destroyed when there is no profile any more; the closing is then not
    // reported, as there is no event to tell.
    if (HasProfile()) {
        Profile().Archer().OnPopupClosed();
    }
}

void ArcherUI::WhenStarted() {
    // Set before RefreshAll, because RefreshStage reads VisibleStage, which would otherwise still
    // be 0 from its declaration.
    VisibleStage = Profile().Archer().Stage();
    RefreshAll();
    CallRepeating(0.25f, 0.25f, &ArcherUI::RefreshTimers);
}

void ArcherUI::RefreshAll() {
    ArcherComponent& archer = Profile().Archer();
    InfoTooltip->SetTo(Localized("archer.ui.tutorial"));
    MainReward->Init(Ref<IIconUIData>(archer.GetMainReward()));
    // Uncollected rewards swap the buttons: either collect shows alone, or trader and start show
    // together, so the start button stays hidden until the rewards are taken.
    const bool collect = archer.HasRewardsToCollect();
    CollectRewardsButtonContainer->SetActive(collect);
    TraderButtonContainer->SetActive(!collect);
    StartButtonContainer->SetActive(!collect);
    RefreshStage();
    RefreshTimers();
    UI::RefreshUI();
}

void ArcherUI::RefreshTimers() {
    ArcherComponent& archer = Profile().Archer();
    EventTimer->SetText(ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeOrFinishedString(archer.RemainTime()));
    AttemptRemainTimeText->SetText(
        ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(archer.Attempts.GetRemainTime()));
    AttemptRemainTimeContainer->SetActive(archer.Attempts.IsReplenishing());
    // The attempts are redrawn with the timers, so one regained while the screen is open appears
    // within about a quarter of a second.
    StartText->SetText(
        Localized("archer.ui.start_button", archer.Attempts.GetAmount(), archer.Attempts.GetMaxAmount()));
}

void ArcherUI::RefreshStage() {
    const ArcherComponent& archer = Profile().Archer();
    StageUI->SetTo(VisibleStage);
    NextStageButtonContainer->SetActive(!archer.IsLastStage(VisibleStage));
    PrevStageButtonContainer->SetActive(!archer.IsFirstStage(VisibleStage));
}

void ArcherUI::ShowNextStage() {
    // The bound is checked here as well as in RefreshStage, which hides the button, so
    // VisibleStage cannot step past the last stage whatever calls this.
    if (!Profile().Archer().IsLastStage(VisibleStage)) {
        VisibleStage += 1;
    }
    RefreshStage();
}

void ArcherUI::ShowPrevStage() {
    if (!Profile().Archer().IsFirstStage(VisibleStage)) {
        VisibleStage -= 1;
    }
    RefreshStage();
}

void ArcherUI::OpenShop() {
    UI::OpenArcherDiscount();
}

void ArcherUI::StartLevel() {
    ArcherComponent& archer = Profile().Archer();
    // This only asks whether an attempt is there; nothing is taken when the message is shown
    // instead.
    if (!archer.Attempts.CanConsume(1)) {
        UI::ShowGlobalMessage(Localized("archer.ui.no_attempts"));
        return;
    }
    archer.StartLevelByAttempts();
}

void ArcherUI::OpenTrader() {
    UI::ShowPopup(TraderUITemplate);
}

void ArcherUI::Collect() {
    ArcherComponent& archer = Profile().Archer();
    const Ref<ReceivedRewards> received = archer.CollectCompletedRewards();
    if (received) {
        UI::ShowRewards(received.Get(), {}, {}, false, {}, true);
    }
    // Collecting may change the event's stage, so the view returns to the current one even if
    // another was being browsed. This happens also when nothing was received.
    VisibleStage = archer.Stage();
    RefreshAll();
}

void ArcherUI::Close() {
    UI::ClosePopup(GetSceneObject());
}

}

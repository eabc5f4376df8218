/*
 * Runs the survival event's main screen: starting a run, opening the trader and the pack, and
 * collecting rewards. RefreshAll redraws the screen from the current SurvivalComponent on start
 * and after a collection, while EachFrame updates just the timers and the attempt count.
 * Collecting goes through CollectRewards, which may first let the player choose the main reward,
 * and ends in CollectAndShow. Every handler looks the component up again and gives up quietly if
 * there is none.
 */
#include "meta/events/survival/SurvivalUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/events/survival/SurvivalComponent.h"
#include "meta/events/survival/SurvivalEquipUI.h"
#include "meta/events/survival/SurvivalPackDelegate.h"
#include "meta/events/survival/SurvivalStageUI.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/menu/SelectRewardUI.h"
#include "meta/menu/UI.h"
#include "meta/menu/VisualConfig.h"
#include "meta/rewards/ReceivedRewards.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"
#include "presentation/widgets/tooltips/TextTooltip.h"

#include <algorithm>

namespace game {

DESCRIBE(SurvivalUI, Component) {
    FIELD(TraderButton);
    FIELD(StartButton);
    FIELD(ShopButton);
    FIELD(CollectRewardsButton);
    FIELD(EventTimer);
    FIELD(MainReward);
    FIELD(InfoTooltip).Optional();
    FIELD(StartText);
    FIELD(AttemptRemainTimeText);
    FIELD(AttemptRemainTimeContainer);
    FIELD(StageUI);
    FIELD(TraderButtonContainer);
    FIELD(StartButtonContainer);
    FIELD(CollectRewardsButtonContainer);
    FIELD(SurvivalEquipUI);
    METHOD(Close);
}

void SurvivalUI::WhenCreated() {
    if (SurvivalComponent* event = SurvivalComponent::Current()) {
        // Paired with OnPopupClosed in WhenDestroyed, so the component is told about both ends of
        // the screen's life.
        event->OnPopupOpened();
    }
    TraderButton->onClick().Add(this, &SurvivalUI::OpenTrader);
    StartButton->onClick().Add(this, &SurvivalUI::StartLevel);
    ShopButton->onClick().Add(this, &SurvivalUI::OpenShop);
    CollectRewardsButton->onClick().Add(this, &SurvivalUI::CollectRewards);
}

void SurvivalUI::WhenDestroyed() {
    if (SurvivalComponent* event = SurvivalComponent::Current()) {
        event->OnPopupClosed();
    }
}

void SurvivalUI::WhenStarted() {
    RefreshAll();
}

void SurvivalUI::EachFrame() {
    RefreshTimer();
}

void SurvivalUI::RefreshAll() {
    SurvivalComponent* event = SurvivalComponent::Current();
    if (!event) {
        return;
    }
    if (InfoTooltip) {
        InfoTooltip->SetTo(Localized("survival.ui.tutorial"));
    }
    if (const Ref<IReward> main = event->GetMainReward()) {
        MainReward->Init(main);
    }
    // Waiting rewards take over the screen: the collect button replaces both the trader and start
    // buttons, so they have to be claimed here before the next run.
    const bool collect = event->HasRewardsToCollect();
    CollectRewardsButtonContainer->SetActive(collect);
    TraderButtonContainer->SetActive(!collect);
    StartButtonContainer->SetActive(!collect);
    RefreshStage();
    RefreshTimer();
}

void SurvivalUI::RefreshTimer() {
    SurvivalComponent* event = SurvivalComponent::Current();
    if (!event) {
        return;
    }
    EventTimer->SetText(ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeOrFinishedString(event->RemainTime()));
    // Attempts come back over time, so their amount is redrawn each frame along with the
    // countdown, and the start button's text follows without a full refresh.
    ReplenishingResource& attempts = event->Attempts();
    AttemptRemainTimeText->SetText(
        ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(attempts.GetRemainTime()));
    AttemptRemainTimeContainer->SetActive(attempts.IsReplenishing());
    StartText->SetText(Localized("archer.ui.start_button", attempts.GetAmount(), attempts.GetMaxAmount()));
}

void SurvivalUI::RefreshStage() {
    // A tap on an earned cell collects everything that waits, the same as the collect button. The
    // handle guards against a tap arriving after the screen is gone.
    StageUI->Init([self = Handle<SurvivalUI>(this)] {
        if (self) {
            self->CollectRewards();
        }
    });
}

void SurvivalUI::OpenShop() {
    SurvivalPackDelegate().OpenPackPopup();
}

void SurvivalUI::StartLevel() {
    SurvivalComponent* event = SurvivalComponent::Current();
    if (!event) {
        return;
    }
    // Only checks that an attempt is there; the start itself is left to StartLevelByAttempts. With
    // none left, the player gets a message and stays on this screen.
    if (!event->Attempts().CanConsume(1)) {
        UI::ShowGlobalMessage(Localized("archer.ui.no_attempts"));
        return;
    }
    event->StartLevelByAttempts();
}

void SurvivalUI::OpenTrader() {
    // SurvivalEquipUI here is the field holding the popup's template, which hides the class of the
    // same name.
    UI::ShowPopup(SurvivalEquipUI);
}

// Entry point for the collect button and for taps on the strip.
void SurvivalUI::CollectRewards() {
    SurvivalComponent* event = SurvivalComponent::Current();
    if (!event) {
        return;
    }
    const RewardList pack = event->GetMainRewardsList();
    const Handle<SelectRewardUI> selectTemplate = UI::Config().UI.SelectRewardUI;
    // The choice is offered only when the main reward can be collected and there are at least two
    // packs to pick from. Otherwise, or with no popup template set, the rewards are collected at
    // once.
    if (!event->CanCollectMainReward() || pack.size() < 2 || !selectTemplate) {
        CollectAndShow();
        return;
    }
    const Handle<SelectRewardUI> popup = UI::ShowPopup(selectTemplate);
    popup->Init(pack, event->GetMainReward(),
                [self = Handle<SurvivalUI>(this), pack](const Ref<IReward>& chosen) {
                    SurvivalComponent* survival = SurvivalComponent::Current();
                    if (!self || !survival) {
                        return;
                    }
                    const auto found = std::find(pack.begin(), pack.end(), chosen);
                    if (found != pack.end()) {
                        // The component takes a position in the list: choosing the second of three
                        // passes 1. This has to come before CollectAndShow, which pays out the
                        // selected reward. A choice not found in the list leaves the earlier
                        // selection in force.
                        survival->SelectMainReward(static_cast<std::int32_t>(found - pack.begin()));
                    }
                    self->CollectAndShow();
                },
                true, {});
}

void SurvivalUI::CollectAndShow() {
    SurvivalComponent* event = SurvivalComponent::Current();
    if (!event) {
        return;
    }
    // Null means there is nothing to show, so the reward popup is skipped. The refresh runs either
    // way and brings the trader and start buttons back once no rewards wait.
    const Ref<ReceivedRewards> received = event->CollectCompletedRewards();
    if (received) {
        UI::ShowRewards(received.Get());
    }
    RefreshAll();
}

void SurvivalUI::Close() {
    UI::ClosePopup(&GetSceneObject());
}

}

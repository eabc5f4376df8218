/*
 * Runs the lucky board's screen on top of LuckyBoardComponent, which holds the state and decides
 * every roll, while this class only shows it. A roll goes from RollDice through PlayRoll to the
 * field's replay, which calls back into OpenChest for its chests, and ends in RefreshAll.
 * InteractionLockedByAnimation ties the parts together: it is set while a replay or a pending
 * chest is on show, and makes the button handlers and popup refreshes stand back.
 */
#include "meta/events/lucky_board/LuckyBoardUI.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/events/lucky_board/LuckyBoardAttemptRewardsListUI.h"
#include "meta/events/lucky_board/LuckyBoardChancesUI.h"
#include "meta/events/lucky_board/LuckyBoardComponent.h"
#include "meta/events/lucky_board/LuckyBoardDiceUI.h"
#include "meta/events/lucky_board/LuckyBoardFieldUI.h"
#include "meta/events/lucky_board/LuckyBoardMainRewardUI.h"
#include "meta/gacha/OpenGachaChestUpgradeUI.h"
#include "meta/menu/SelectRewardUI.h"
#include "meta/menu/UI.h"
#include "meta/menu/VisualConfig.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/ReceivedRewards.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/PriceColorExtension.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"
#include "presentation/widgets/ButtonSwitch.h"
#include "presentation/widgets/ModalWindow.h"

#include <algorithm>
#include <memory>

namespace game {

DESCRIBE(LuckyBoardUI, Component) {
    FIELD(ModalWindow);
    FIELD(TimerText);
    FIELD(MainReward);
    FIELD(Field);
    FIELD(AttemptRewardsList);
    FIELD(RollButton);
    FIELD(Dice);
    FIELD(DiceCountText);
    FIELD(InfoButton);
    FIELD(ShopButton);
    FIELD(ChangeRewardButton);
    FIELD(SkipAnimationsSwitch);
    METHOD(RollDice);
    METHOD(OpenChancesPopup);
    METHOD(OpenShopPopup);
    METHOD(OpenChangeRewardPopup);
    METHOD(SwitchSkipAnimations);
    METHOD(Close);
}

void LuckyBoardUI::WhenCreated() {
    Profile().LuckyBoard().OnPopupOpened();
    RollButton->onClick().Add(this, &LuckyBoardUI::RollDice);
    InfoButton->onClick().Add(this, &LuckyBoardUI::OpenChancesPopup);
    ShopButton->onClick().Add(this, &LuckyBoardUI::OpenShopPopup);
    ChangeRewardButton->onClick().Add(this, &LuckyBoardUI::OpenChangeRewardPopup);
    SkipAnimationsSwitch->onClick().Add(this, &LuckyBoardUI::SwitchSkipAnimations);
    // The callback holds a handle, not a bare this, so a tap that arrives after the screen is gone
    // does nothing.
    const Handle<LuckyBoardUI> self = this;
    Field->ChestTap = [self] {
        if (self) {
            self->OpenChancesPopup();
        }
    };
    // UI::OnPopupClosed is not owned by this screen, so WhenDestroyed has to remove this
    // subscription.
    UI::OnPopupClosed.Add(this, &LuckyBoardUI::OnAnyPopupClosed);
}

// The list must be filled by RefreshAll before it can scroll to an uncollected milestone. Chests
// still waiting in the event are opened last, over a screen that is already drawn.
void LuckyBoardUI::WhenStarted() {
    RefreshAll();
    AttemptRewardsList->ScrollToNotCollected();
    StartRoutine(OpenPendingChests());
}

void LuckyBoardUI::WhenDestroyed() {
    // The profile can be gone by the time the screen is destroyed, so the event is told only if
    // there is one.
    if (HasProfile()) {
        Profile().LuckyBoard().OnPopupClosed();
    }
    UI::OnPopupClosed.Remove(this, &LuckyBoardUI::OnAnyPopupClosed);
}

void LuckyBoardUI::EachFrame() {
    RefreshTimer();
}

// Closing a chest popup during a replay lands here too. The event already holds the final state of
// the roll then, so a refresh would show the outcome ahead of the replay; PlayRoll and
// OpenPendingChests refresh by themselves once they unlock.
void LuckyBoardUI::OnAnyPopupClosed() {
    if (!InteractionLockedByAnimation) {
        RefreshAll();
    }
}

void LuckyBoardUI::RefreshAll() {
    if (!HasProfile()) {
        return;
    }
    const Handle<LuckyBoardUI> self = this;
    AttemptRewardsList->Refill([self](std::int32_t index) {
        if (self) {
            self->CollectAttemptReward(index);
        }
    });
    Field->Redraw();
    MainReward->Refresh();
    Dice->ShowResult(Profile().LuckyBoard().LastDiceValue());
    RefreshRollButton();
    SkipAnimationsSwitch->TurnOn(Profile().LuckyBoard().SkipAnimations());
    RefreshTimer();
}

void LuckyBoardUI::RefreshTimer() {
    TimerText->SetText(
        ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeOrFinishedString(Profile().LuckyBoard().RemainTime()));
}

// A free attempt hides the dice count, matching RollDice, which uses the free attempt first.
// Otherwise 3 dice read "x3", coloured by whether a roll can be paid for.
void LuckyBoardUI::RefreshRollButton() {
    const LuckyBoardComponent& event = Profile().LuckyBoard();
    if (event.CanPerformFreeAttempt()) {
        DiceCountText->SetText(Localized("lucky_board.free_attempt"));
        return;
    }
    DiceCountText->SetText(
        PriceColorExtension::PriceWithColor(engine::Format("x{0}", event.Dices()), event.CanPerformRoll()));
}

void LuckyBoardUI::RollDice() {
    if (InteractionLockedByAnimation) {
        return;
    }
    LuckyBoardComponent& event = Profile().LuckyBoard();
    std::optional<LuckyBoardComponent::RollDiceResult> roll;
    if (event.CanPerformFreeAttempt()) {
        roll = event.PerformFreeAttempt();
    } else if (!event.CanPerformRoll()) {
        // Too few dice lead to the discount pack instead of a roll, and the screen stays unlocked.
        UI::OpenLuckyBoardDiscount();
        return;
    } else {
        roll = event.PerformRoll();
    }
    // An empty result means that no roll took place, so nothing is locked or replayed.
    if (!roll) {
        return;
    }
    // The lock is set before the routine starts, so a second press cannot roll again during the
    // replay. LastDiceValue is read after the roll and therefore belongs to it.
    InteractionLockedByAnimation = true;
    RefreshRollButton();
    StartRoutine(PlayRoll(event.LastDiceValue(), event.SkipAnimations(), std::move(*roll)));
}

// The arguments are taken by value because the routine lives on across frames, after RollDice has
// returned. The lock is lifted only when both the dice and the field have finished.
Routine LuckyBoardUI::PlayRoll(std::int32_t diceValue, bool skip, LuckyBoardComponent::RollDiceResult roll) {
    co_yield Dice->Roll(diceValue, skip);
    const Handle<LuckyBoardUI> self = this;
    co_yield Field->Replay(std::move(roll), [self](std::function<void()> onClosed) {
        if (self) {
            self->OpenChest(std::move(onClosed));
        } else {
            // The callback runs even without a screen, so that whoever waits for the chest to
            // close is not left waiting.
            onClosed();
        }
    });
    InteractionLockedByAnimation = false;
    RefreshAll();
}

// The event opens the chest before any popup exists, so the popup only shows a result that already
// stands. Each path must lead to onClosed, since OpenPendingChests waits for it: without a config
// or popup it runs at once, otherwise when the popup reports back.
void LuckyBoardUI::OpenChest(std::function<void()> onClosed) {
    LuckyBoardComponent& event = Profile().LuckyBoard();
    const LuckyBoardComponent::ChestResult chest = event.OpenChest();
    const Handle<OpenGachaChestUpgradeUI> popup =
        event.Config() ? UI::ShowPopup(event.Config()->Chest.OpenChestUI) : Handle<OpenGachaChestUpgradeUI>{};
    if (!popup) {
        onClosed();
        return;
    }
    const RewardList received = chest.ReceivedRewards ? chest.ReceivedRewards->GetList() : RewardList{};
    const Handle<LuckyBoardUI> self = this;
    popup->InitPredefinedReward(chest.Stars, received, [self, onClosed] {
        if (self) {
            self->MainReward->Refresh();
        }
        onClosed();
    });
}

// Shows the waiting chests one after another: with two pending, the second popup opens only after
// the first has closed. The loop ends because each pass opens a chest on the event, whose pending
// state is then asked again.
Routine LuckyBoardUI::OpenPendingChests() {
    while (HasProfile() && Profile().LuckyBoard().HasPendingChestOpening()) {
        InteractionLockedByAnimation = true;
        // The flag is shared, not a local of the routine, so the popup's callback can still write
        // to it if the routine has ended early.
        const auto closed = std::make_shared<bool>(false);
        OpenChest([closed] { *closed = true; });
        while (!*closed) {
            co_yield NextFrame;
        }
        InteractionLockedByAnimation = false;
        RefreshAll();
    }
}

void LuckyBoardUI::OpenChancesPopup() {
    if (InteractionLockedByAnimation) {
        return;
    }
    const Ref<LuckyBoardConfig>& config = Profile().LuckyBoard().Config();
    if (config) {
        UI::ShowPopup(config->ChancesUI);
    }
}

void LuckyBoardUI::OpenShopPopup() {
    if (InteractionLockedByAnimation) {
        return;
    }
    UI::OpenLuckyBoardDiscount();
}

void LuckyBoardUI::OpenChangeRewardPopup() {
    if (InteractionLockedByAnimation) {
        return;
    }
    const LuckyBoardComponent& event = Profile().LuckyBoard();
    const Handle<SelectRewardUI> popup = UI::ShowPopup(UI::Config().UI.SelectRewardUI);
    if (!popup) {
        return;
    }
    // The callback keeps its own copy of this list, so the index it sends to SelectMainReward
    // refers to the same order the popup offered. Choosing the third entry sends 2, and a reward
    // not in the list is ignored.
    const std::vector<Ref<IReward>> rewards = event.GetMainRewardsList();
    const Handle<LuckyBoardUI> self = this;
    popup->Init(rewards, event.GetMainReward(),
                [self, rewards](const Ref<IReward>& chosen) {
                    if (!self) {
                        return;
                    }
                    const auto found = std::find(rewards.begin(), rewards.end(), chosen);
                    if (found == rewards.end()) {
                        return;
                    }
                    self->Profile().LuckyBoard().SelectMainReward(static_cast<std::int32_t>(found - rewards.begin()));
                    self->MainReward->Refresh();
                },
                true, {});
}

// Works during a replay as well, unlike the other handlers. PlayRoll received its skip value at
// the start, so switching on midway has to reach the field through SkipRoll.
void LuckyBoardUI::SwitchSkipAnimations() {
    LuckyBoardComponent& event = Profile().LuckyBoard();
    event.SwitchSkipAnimations();
    SkipAnimationsSwitch->TurnOn(event.SkipAnimations());
    if (event.SkipAnimations()) {
        Field->SkipRoll = true;
    }
}

void LuckyBoardUI::CollectAttemptReward(std::int32_t index) {
    if (InteractionLockedByAnimation) {
        return;
    }
    const Ref<ReceivedRewards> received = Profile().LuckyBoard().CollectAttemptReward(index);
    // No popup appears when the event gives nothing for this index, but the list is refreshed
    // either way.
    if (received) {
        UI::ShowRewards(received.Get());
    }
    RefreshAll();
}

void LuckyBoardUI::Close() {
    if (InteractionLockedByAnimation) {
        return;
    }
    ModalWindow->Close();
}

}

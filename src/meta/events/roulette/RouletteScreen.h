#pragma once

#include "engine/format/Format.h"
#include "engine/scene/SceneObject.h"
#include "meta/events/roulette/RouletteDoubleTap.h"
#include "meta/menu/SelectRewardUI.h"
#include "meta/menu/UI.h"
#include "meta/menu/VisualConfig.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "meta/rewards/ReceivedRewards.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/PriceColorExtension.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"
#include "presentation/widgets/ButtonSwitch.h"
#include "presentation/widgets/CloseButton.h"
#include "presentation/widgets/ModalWindow.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace game {

/// What the three roulette screens share: the time left, the chips, the free and chips spin buttons with the count
/// of spins one press makes, the shop, the skip switch, the double tap and the queue of spins a press pays for. The
/// screen says how it shows a run of spins (RunShowing, SkipRun) and the end of one (EndShowing), and makes the
/// queued spins in PerformSpinsIfNeeded. Event is the event's profile component.
template <class Event>
class RouletteScreen : public BehaviourWithPlayerProfile, public CloseButton::IHandler {
public:
    Handle<game::ModalWindow> ModalWindow;
    std::vector<Handle<game::Button>> CloseButtons;
    Handle<Text> TimerText;
    Handle<Text> ChipsAmountText;
    Handle<SceneObject> SpinFreeContainer;
    Handle<game::Button> SpinFreeButton;
    Handle<Text> SpinAttemptsText;
    Handle<SceneObject> SpinChipsContainer;
    Handle<game::Button> SpinChipsButton;
    Handle<Text> SpinChipsButtonText;
    Handle<game::Button> ShopButton;
    Handle<ButtonSwitch> SkipAnimationsButton;
    float DoubleTapInterval = 0.5f;
    std::vector<Handle<game::Button>> DoubleTapButtons;

    bool IsPerformingFreeSpins = false;
    std::int32_t PerformSpinsCount = 0;
    RouletteDoubleTap DoubleTap;
    bool SkipAnimationsOnce = false;

    virtual void RefreshAll() = 0;

    bool HasSpinsToPerform() const { return PerformSpinsCount > 0; }

    /// The chips left once the queued chips spins are paid, never below 0.
    std::int32_t VisibleChipsAmount() const {
        const std::int32_t chips = ScreenEvent().Chips();
        if (HasSpinsToPerform() && !IsPerformingFreeSpins) {
            return std::max(0, chips - PerformSpinsCount);
        }
        return std::max(0, chips);
    }

    /// The double-tap step, then whether the screen is locked.
    bool IsInteractionBlocked() {
        ProcessDoubleTap();
        return IsScreenLocked();
    }

    void OpenShopPopup() {
        if (IsInteractionBlocked()) {
            return;
        }
        OpenDiscount();
    }

    void Close() override {
        if (IsInteractionBlocked()) {
            return;
        }
        ModalWindow->Close();
    }

    void SwitchSkipAnimations() {
        DoubleTap.Disarm();
        Event& event = ScreenEvent();
        event.SwitchSkipAnimations();
        SkipAnimationsButton->TurnOn(event.SkipAnimations());
        if (event.SkipAnimations() && RunShowing()) {
            SkipRun();
        }
    }

    /// While spins are queued a double tap makes the rest at once; while a run shows it skips to its end.
    void ProcessDoubleTap() {
        if (HasSpinsToPerform()) {
            if (DoubleTap.Tap()) {
                SkipAnimationsOnce = true;
                if (RunShowing()) {
                    SkipRun();
                }
            }
            return;
        }
        if (RunShowing()) {
            if (DoubleTap.Tap()) {
                SkipRun();
            }
            return;
        }
        if (EndShowing()) {
            DoubleTap.Tap();
        }
    }

    void CancelDoubleTap() { DoubleTap.Disarm(); }

    void RefreshWhenSpinAnimationStarted() {
        RefreshChipsAmount();
        RefreshSpinButtons();
    }

    /// Queues every free spin the event allows.
    void PerformFreeSpins() {
        if (IsInteractionBlocked()) {
            return;
        }
        const Event& event = ScreenEvent();
        if (!event.CanPerformFreeAttempt()) {
            return;
        }
        IsPerformingFreeSpins = true;
        PerformSpinsCount = event.GetMaxFreeAttemptsCanPerform();
        PerformSpinsIfNeeded();
    }

    /// Queues every chips spin the chips pay for; without chips for one, the discount offer opens.
    void PerformChipsSpins() {
        if (IsInteractionBlocked()) {
            return;
        }
        const Event& event = ScreenEvent();
        if (!event.CanPerformChipsAttempt()) {
            OpenDiscount();
            return;
        }
        IsPerformingFreeSpins = false;
        PerformSpinsCount = event.GetMaxChipsAttemptsCanPerform();
        PerformSpinsIfNeeded();
    }

protected:
    virtual Event& ScreenEvent() const = 0;
    virtual void OpenDiscount() const = 0;
    /// The localisation key of the spins one press makes.
    virtual const char* SpinCountKey() const = 0;
    /// Whether the spin count is also told beside the chips button, or only beside the free one.
    virtual bool CountsChipsSpins() const { return true; }
    virtual bool IsScreenLocked() const = 0;
    virtual bool RunShowing() const = 0;
    virtual bool EndShowing() const = 0;
    virtual void SkipRun() = 0;
    virtual void PerformSpinsIfNeeded() = 0;
    virtual Ref<ReceivedRewards> CollectFromEvent(std::int32_t index) = 0;
    /// The screen's own set-up, after the event knows it is open and before the shared buttons are wired.
    virtual void PrepareScreen() {}

    void WhenCreated() override {
        ScreenEvent().OnPopupOpened();
        DoubleTap.Interval = DoubleTapInterval;
        PrepareScreen();
        SpinFreeButton->onClick().Add(this, &RouletteScreen::PerformFreeSpins);
        SpinChipsButton->onClick().Add(this, &RouletteScreen::PerformChipsSpins);
        ShopButton->onClick().Add(this, &RouletteScreen::OpenShopPopup);
        SkipAnimationsButton->onClick().Add(this, &RouletteScreen::SwitchSkipAnimations);
        for (const Handle<game::Button>& button : CloseButtons) {
            button->onClick().Add(this, &RouletteScreen::Close);
        }
        for (const Handle<game::Button>& button : DoubleTapButtons) {
            button->onClick().Add(this, &RouletteScreen::ProcessDoubleTap);
        }
        UI::OnPopupClosed.Add(this, &RouletteScreen::RefreshAll);
    }

    void WhenDestroyed() override {
        if (HasProfile()) {
            ScreenEvent().OnPopupClosed();
        }
        UI::OnPopupClosed.Remove(this, &RouletteScreen::RefreshAll);
    }

    void CollectAttempt(std::int32_t index) {
        if (IsInteractionBlocked()) {
            return;
        }
        const Ref<ReceivedRewards> received = CollectFromEvent(index);
        if (received) {
            UI::ShowRewards(received.Get());
        }
        RefreshAll();
    }

    /// What a milestone list calls with the index of the milestone tapped; nothing once the screen is gone.
    std::function<void(std::int32_t)> CollectAttemptAction() {
        const Handle<RouletteScreen> self = this;
        return [self](std::int32_t index) {
            if (self) {
                self->CollectAttempt(index);
            }
        };
    }

    void RefreshTimer() {
        TimerText->SetText(
            ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeOrFinishedString(ScreenEvent().RemainTime()));
    }

    /// The skip switch, the chips, the spin buttons and the time left.
    void RefreshControls() {
        SkipAnimationsButton->TurnOn(ScreenEvent().SkipAnimations());
        RefreshChipsAmount();
        RefreshSpinButtons();
        RefreshTimer();
    }

    void RefreshChipsAmount() { ChipsAmountText->SetText(std::to_string(VisibleChipsAmount())); }

    /// The free button while free spins are left, else the chips button with the chips held over its price and, where
    /// the screen counts them, the spins one press makes.
    void RefreshSpinButtons() {
        const Event& event = ScreenEvent();
        SpinFreeContainer->SetActive(false);
        SpinChipsContainer->SetActive(false);
        if (event.CanPerformFreeAttempt()) {
            SpinFreeContainer->SetActive(true);
            SpinAttemptsText->SetText(Localized(SpinCountKey(), event.GetMaxFreeAttemptsCanPerform()));
            return;
        }
        SpinChipsContainer->SetActive(true);
        const std::int32_t count = std::max(1, event.GetMaxChipsAttemptsCanPerform());
        if (CountsChipsSpins()) {
            SpinAttemptsText->SetText(Localized(SpinCountKey(), count));
        }
        SpinChipsButtonText->SetText(PriceColorExtension::PriceWithColor(
            engine::Format("{0}/{1}", VisibleChipsAmount(), count), event.CanPerformChipsAttempt()));
    }

    /// Opens the choice among the event's main rewards, the current one marked; choose gets the one picked while the
    /// screen is still there.
    void OpenMainRewardChoice(const std::vector<Ref<IReward>>& rewards, const Ref<IReward>& current,
                              std::function<void(const Ref<IReward>&)> choose) {
        if (IsInteractionBlocked()) {
            return;
        }
        const Handle<SelectRewardUI> popup = UI::ShowPopup(UI::Config().UI.SelectRewardUI);
        if (!popup) {
            return;
        }
        const Handle<RouletteScreen> self = this;
        const auto chosen = [self, choose = std::move(choose)](const Ref<IReward>& reward) {
            if (self) {
                choose(reward);
            }
        };
        popup->Init(rewards, current, chosen, true, {});
    }

    /// The reward's place in the list, or -1.
    static std::int32_t IndexOfReward(const std::vector<Ref<IReward>>& rewards, const Ref<IReward>& reward) {
        const auto found = std::find(rewards.begin(), rewards.end(), reward);
        if (found == rewards.end()) {
            return -1;
        }
        return static_cast<std::int32_t>(found - rewards.begin());
    }

    /// Switches the blockers on while the screen is locked.
    static void BlockInput(const std::vector<Handle<SceneObject>>& blockers, bool locked) {
        for (const Handle<SceneObject>& blocker : blockers) {
            blocker->SetActive(locked);
        }
    }
};

}

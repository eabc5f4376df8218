#pragma once

#include "meta/events/roulette/RouletteComponent.h"
#include "meta/events/roulette/RouletteDoubleTap.h"
#include "meta/events/roulette/RouletteSpinHighlight.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "presentation/widgets/CloseButton.h"

#include <cstdint>
#include <vector>

namespace game {

class Button;
class ButtonSwitch;
class ModalWindow;
class RouletteAttemptRewardsListUI;
class RouletteRewardUI;
class SoundFx;
class Text;

/// The roulette's screen: the wheel of slots with the highlight that runs over them, the chips and free spins, the
/// spin milestones and the time left. One press queues every spin it can pay for; each spin runs its highlight to
/// the drawn slot, confirms it and shows its reward, and closing the rewards runs the next. A double tap, or the skip
/// switch, makes the rest of the queue at once.
class RouletteUI final : public BehaviourWithPlayerProfile, public CloseButton::IHandler {
public:
    /// The timing of the highlight, in slots per second and seconds.
    struct SpinAnimationSettings {
        float Speed = 20;
        float SpinTime = 1;
        float StopTime = 1.5f;
        float ConfirmTime = 0.6f;
    };

    using SpinAnimationData = RouletteSpinAnimation;
    using ConfirmAnimationData = RouletteConfirmAnimation;

    Handle<game::ModalWindow> ModalWindow;
    Handle<Text> TimerText;
    Handle<Text> ChipsAmountText;
    std::vector<Handle<RouletteRewardUI>> RewardUis;
    Handle<RouletteAttemptRewardsListUI> AttemptRewardsListUi;
    Handle<SceneObject> SpinFreeContainer;
    Handle<SceneObject> SpinChipsContainer;
    Handle<Text> SpinChipsButtonText;
    Handle<Text> SpinAttemptsText;
    std::vector<Handle<game::Button>> CloseButtons;
    Handle<game::Button> SpinFreeButton;
    Handle<game::Button> SpinChipsButton;
    Handle<game::Button> InfoButton;
    Handle<game::Button> ShopButton;
    Handle<ButtonSwitch> SkipAnimationsButton;
    Handle<game::ModalWindow> InfoPopupTemplate;
    SpinAnimationSettings SpinAnimSettings;
    Handle<SoundFx> SpinSound;
    float DoubleTapInterval = 0.5f;
    std::vector<Handle<game::Button>> DoubleTapButtons;

    bool IsPerformingFreeSpins = false;
    std::int32_t PerformSpinsCount = 0;
    /// The spin and confirm animations and the highlighted position.
    RouletteSpinHighlight<RouletteRewardUI> Highlight{RewardUis};
    RouletteDoubleTap DoubleTap;
    bool SkipAnimationsOnce = false;

    void PerformFreeSpins();
    void PerformChipsSpins();
    void OpenShopPopup();
    void OpenInfoPopup();
    void CollectAttemptReward(std::int32_t index);
    void Close() override;
    void SwitchSkipAnimations();
    void ProcessDoubleTap();
    void CancelDoubleTap();
    void RefreshWhenSpinAnimationStarted();
    bool HasSpinsToPerform() const { return PerformSpinsCount > 0; }
    bool InteractionLockedByAnimation() const;
    std::int32_t VisibleChipsAmount() const;
    void RefreshAll();

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDestroyed() override;
    void EachFrame() override;
    /// The double-tap step, then whether the screen is locked.
    bool IsInteractionBlocked();
    void RefreshTimer();
    void RefreshChipsAmount();
    void RefreshSpinButtons();
    bool CanPerformQueuedKind() const;
    RouletteComponent::AttemptResult PerformQueuedKind();
    void PerformSpinsIfNeeded();
    void PerformAnimatedSpin();
    void PerformAllSpins();
    void StartSpinAnimation(std::int32_t stopIndex, Ref<ReceivedRewards> rewards);
    void CompleteConfirmAnimation();
};

}

#pragma once

#include "meta/events/roulette/RouletteDoubleTap.h"
#include "meta/events/roulette/RouletteSpinHighlight.h"
#include "meta/events/roulette_wheel/RouletteWheelComponent.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "presentation/widgets/CloseButton.h"

#include <cstdint>
#include <vector>

namespace game {

class Button;
class ButtonSwitch;
class ModalWindow;
class RouletteWheelAttemptItemsListUI;
class RouletteWheelChancesUI;
class RouletteWheelItemUI;
class RouletteWheelMainItemUI;
class SoundFx;
class Text;

/// The roulette wheel's screen: the main item in the middle, the items round it, the chips and free spins, the
/// milestones and the time left, with buttons for the chances, the choice of main item and the pack. Spins queue and
/// run as on the roulette: the highlight runs to the drawn position (0 for the main item), confirms it and shows its
/// reward; a double tap or the skip switch makes the rest of the queue at once.
class RouletteWheelUI final : public BehaviourWithPlayerProfile, public CloseButton::IHandler {
public:
    using SpinAnimationData = RouletteSpinAnimation;
    using ConfirmAnimationData = RouletteConfirmAnimation;

    Handle<game::ModalWindow> ModalWindow;
    std::vector<Handle<game::Button>> CloseButtons;
    Handle<Text> TimerText;
    Handle<Text> ChipsAmountText;
    Handle<RouletteWheelMainItemUI> MainItemUi;
    std::vector<Handle<RouletteWheelItemUI>> ItemUis;  ///< Position 0 the main item, i + 1 item i.
    Handle<RouletteWheelAttemptItemsListUI> AttemptItemsListUi;
    Handle<SceneObject> SpinFreeContainer;
    Handle<game::Button> SpinFreeButton;
    Handle<Text> SpinAttemptsText;
    Handle<SceneObject> SpinChipsContainer;
    Handle<game::Button> SpinChipsButton;
    Handle<Text> SpinChipsButtonText;
    Handle<game::Button> ShopButton;
    Handle<game::Button> ChancesButton;
    Handle<game::Button> ChangeRewardButton;
    Handle<ButtonSwitch> SkipAnimationsButton;
    Handle<RouletteWheelChancesUI> ChancesUITemplate;
    float Speed = 20;
    float SpinTime = 1;
    float StopTime = 1.5f;
    float ConfirmTime = 0.6f;
    Handle<game::SoundFx> SoundFx;
    std::vector<Handle<SceneObject>> InputBlockers;
    float DoubleTapInterval = 0.5f;
    std::vector<Handle<game::Button>> DoubleTapButtons;

    bool IsPerformingFreeSpins = false;
    std::int32_t PerformSpinsCount = 0;
    /// The spin and confirm animations and the highlighted position.
    RouletteSpinHighlight<RouletteWheelItemUI> Highlight{ItemUis};
    RouletteDoubleTap DoubleTap;
    bool SkipAnimationsOnce = false;

    void PerformFreeSpins();
    void PerformChipsSpins();
    void OpenShopPopup();
    void OpenChancesPopup();
    void OpenChangeRewardPopup();
    void SelectMainItemReward(const Ref<IReward>& reward);
    void CollectAttemptItem(std::int32_t index);
    void Close() override;
    void SwitchSkipAnimations();
    void ProcessDoubleTap();
    void CancelDoubleTap();
    void RefreshWhenSpinAnimationStarted();
    bool HasSpinsToPerform() const { return PerformSpinsCount > 0; }
    bool InteractionLockedByAnimation() const;
    std::int32_t VisibleChipsAmount() const;
    void RefreshAll();

    /// The wheel position that shows a spin's result.
    static std::int32_t PositionOf(const RouletteWheelComponent::AttemptResult& result);

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDestroyed() override;
    void EachFrame() override;
    bool IsInteractionBlocked();
    void RefreshTimer();
    void RefreshChipsAmount();
    void RefreshSpinButtons();
    bool PerformQueuedKind(RouletteWheelComponent::AttemptResult& result);
    void PerformSpinsIfNeeded();
    void PerformAnimatedSpin();
    void PerformAllSpins();
    void StartSpinAnimation(std::int32_t stopIndex, Ref<ReceivedRewards> rewards);
    void CompleteConfirmAnimation();
    std::int32_t PositionCount() const { return static_cast<std::int32_t>(ItemUis.size()); }
};

}

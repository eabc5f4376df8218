#pragma once

#include "meta/events/roulette/RouletteSpinScreen.h"
#include "meta/events/roulette_wheel/RouletteWheelComponent.h"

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
class RouletteWheelUI final : public RouletteSpinScreen<RouletteWheelComponent, RouletteWheelItemUI> {
public:
    RouletteWheelUI();

    using SpinAnimationData = RouletteSpinAnimation;
    using ConfirmAnimationData = RouletteConfirmAnimation;

    Handle<RouletteWheelMainItemUI> MainItemUi;
    std::vector<Handle<RouletteWheelItemUI>> ItemUis;  ///< Position 0 the main item, i + 1 item i.
    Handle<RouletteWheelAttemptItemsListUI> AttemptItemsListUi;
    Handle<game::Button> ChancesButton;
    Handle<game::Button> ChangeRewardButton;
    Handle<RouletteWheelChancesUI> ChancesUITemplate;
    float Speed = 20;
    float SpinTime = 1;
    float StopTime = 1.5f;
    float ConfirmTime = 0.6f;
    Handle<game::SoundFx> SoundFx;
    std::vector<Handle<SceneObject>> InputBlockers;

    void OpenChancesPopup();
    void OpenChangeRewardPopup();
    void SelectMainItemReward(const Ref<IReward>& reward);
    void CollectAttemptItem(std::int32_t index);
    void RefreshAll() override;

    /// The wheel position that shows a spin's result.
    static std::int32_t PositionOf(const RouletteWheelComponent::AttemptResult& result);

private:
    RouletteWheelComponent& ScreenEvent() const override;
    void OpenDiscount() const override;
    const char* SpinCountKey() const override { return "roulettewheel.perform_spin_count"; }
    Ref<ReceivedRewards> CollectFromEvent(std::int32_t index) override;
    void PrepareScreen() override;
    void WhenStarted() override;
    void EachFrame() override;
    bool PerformQueuedSpin(std::int32_t& position, Ref<ReceivedRewards>& rewards) override;
    void StartSpinAnimation(std::int32_t stopIndex, Ref<ReceivedRewards> rewards) override;
    void CompleteConfirmAnimation() override;
    std::int32_t PositionCount() const { return static_cast<std::int32_t>(ItemUis.size()); }
};

}

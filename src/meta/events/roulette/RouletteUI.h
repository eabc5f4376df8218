#pragma once

#include "meta/events/roulette/RouletteComponent.h"
#include "meta/events/roulette/RouletteSpinScreen.h"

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
class RouletteUI final : public RouletteSpinScreen<RouletteComponent, RouletteRewardUI> {
public:
    RouletteUI();

    /// The timing of the highlight, in slots per second and seconds.
    struct SpinAnimationSettings {
        float Speed = 20;
        float SpinTime = 1;
        float StopTime = 1.5f;
        float ConfirmTime = 0.6f;
    };

    using SpinAnimationData = RouletteSpinAnimation;
    using ConfirmAnimationData = RouletteConfirmAnimation;

    std::vector<Handle<RouletteRewardUI>> RewardUis;
    Handle<RouletteAttemptRewardsListUI> AttemptRewardsListUi;
    Handle<game::Button> InfoButton;
    Handle<game::ModalWindow> InfoPopupTemplate;
    SpinAnimationSettings SpinAnimSettings;
    Handle<SoundFx> SpinSound;

    void OpenInfoPopup();
    void CollectAttemptReward(std::int32_t index);
    void RefreshAll() override;

private:
    RouletteComponent& ScreenEvent() const override;
    void OpenDiscount() const override;
    const char* SpinCountKey() const override { return "roulette.perform_spin_count"; }
    Ref<ReceivedRewards> CollectFromEvent(std::int32_t index) override;
    void PrepareScreen() override;
    void WhenStarted() override;
    bool PerformQueuedSpin(std::int32_t& position, Ref<ReceivedRewards>& rewards) override;
    void BeforeConfirmingAll() override;
    void StartSpinAnimation(std::int32_t stopIndex, Ref<ReceivedRewards> rewards) override;
    void CompleteConfirmAnimation() override;
};

}

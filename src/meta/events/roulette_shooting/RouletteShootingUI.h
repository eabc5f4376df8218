#pragma once

#include "meta/events/roulette/RouletteScreen.h"
#include "meta/events/roulette_shooting/RouletteShootingComponent.h"

#include <cstdint>
#include <vector>

namespace engine {
class Transform;
}

namespace game {

class Button;
class ButtonSwitch;
class ModalWindow;
class RouletteShootingAttemptItemsListUI;
class RouletteShootingRewardUI;
class SoundFx;
class Text;

/// The roulette shooting's screen: the target with its sectors and their rewards, the attempts left until the main
/// sector is certain, the chips and free attempts, the milestones and the time left. A press fires all its shots at
/// once on the event; the screen then shows them landing one by one as marks on the sectors and, after a short
/// pause, what they won. A double tap, or the skip switch, shows every remaining mark at once.
class RouletteShootingUI final : public RouletteScreen<RouletteShootingComponent> {
public:
    /// The shots of one press as they are shown.
    struct ShotAnimationData {
        bool IsProcessing = false;
        RouletteShootingComponent::ShotsResult Result;
        std::int32_t CurrentIndex = -1;
        float ElapsedTime = 0;
        float NextInterval = 0;
        bool IsShowingResult = false;
    };

    Handle<engine::Transform> RewardUisContainer;
    Handle<Text> MainRewardAttemptsText;
    Handle<RouletteShootingAttemptItemsListUI> AttemptItemsListUi;
    Handle<game::Button> ChangeRewardButton;
    Handle<engine::Transform> TargetCenter;
    float StartAngle = 0;
    float Radius = 200;
    std::int32_t EditorSectorCount = 6;
    float FirstShotDelay = 0.5f;
    float ShotIntervalMin = 0.1f;
    float ShotIntervalMax = 0.25f;
    float ShotMarkDelay = 0.3f;
    float ResultDelay = 0.3f;
    Handle<SoundFx> ShotSoundFx;
    std::vector<Handle<SceneObject>> InputBlockers;

    std::vector<Handle<RouletteShootingRewardUI>> RewardUis;
    ShotAnimationData ShotAnimation;
    bool IsWaitingRewards = false;

    void PerformFreeShots();
    void PerformChipsShots();
    void OpenChangeRewardPopup();
    void SelectMainReward(const Ref<IReward>& reward);
    void CollectAttemptReward(std::int32_t index);
    bool InteractionLocked() const;
    void RefreshAll() override;

private:
    RouletteShootingComponent& ScreenEvent() const override;
    void OpenDiscount() const override;
    const char* SpinCountKey() const override { return "shooting.perform_shot_count"; }
    bool CountsChipsSpins() const override { return false; }
    bool IsScreenLocked() const override { return InteractionLocked(); }
    bool RunShowing() const override { return ShotAnimation.IsProcessing; }
    bool EndShowing() const override { return IsWaitingRewards; }
    void SkipRun() override { CompleteShotAnimation(); }
    void PerformSpinsIfNeeded() override;
    Ref<ReceivedRewards> CollectFromEvent(std::int32_t index) override;
    void PrepareScreen() override;
    void WhenStarted() override;
    void EachFrame() override;
    void StartShotAnimation(RouletteShootingComponent::ShotsResult result);
    void StepShotAnimation(float delta);
    void CompleteShotAnimation();
    void ShowAllShotsAtOnce(const RouletteShootingComponent::ShotsResult& result);
    void ResetAllHits();
    /// A mark on that sector, with or without its effect; nothing for a sector without a view.
    bool MarkHit(std::int32_t sector, bool withFx);
    void ShowRewardsAfterMarkDelay(Ref<ReceivedRewards> rewards);
    void ShowRewards(const Ref<ReceivedRewards>& rewards);
    static Ref<ReceivedRewards> MergeRewards(const Ref<ReceivedRewards>& rewards);
};

}

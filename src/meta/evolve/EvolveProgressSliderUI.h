#pragma once

#include "core/pools/BehavioursPoolList.h"
#include "engine/scene/Component.h"
#include "meta/evolve/EvolveComponent.h"

#include <functional>
#include <vector>

namespace engine {
class RectTransform;
class Slider;
}

namespace game {

class EvolveGenericRewardView;
class EvolvePeriodicBonusLevelUpRewardView;
class EvolveStatusLevelUpRewardView;
class ReceivedRewards;
class Text;

/// The evolve bar: the current segment lies across the screen with the next one waiting one screen to the right,
/// each with markers of what its levels give. An upgrade moves the bar to the new level; a level with a reward plays
/// that reward, and the segment's last level slides the next segment in.
class EvolveProgressSliderUI final : public Component {
public:
    /// Where a segment lies in the sliding container, and the bar values at its two ends.
    struct SliderValuesData {
        float StartPosition = 0;
        float EndPosition = 0;
        float StartValue = 0;
        float EndValue = 0;
    };

    Handle<engine::RectTransform> Container;  ///< Twice the screen wide; it slides.
    Handle<engine::Slider> Bar;               ///< Spans the container.
    Handle<Transform> RewardsContainer;       ///< Spans the container; its markers of each kind are reused in turn.
    Handle<Text> LevelText;
    float StartOffset = 100;
    float ChangeLevelTime = 1;
    float ChangeSegmentTime = 1;
    float DelayBeforeStatus = 1;
    float DelayBeforeGenericReward = 1;
    float DelayBeforeSpecialBonus = 1;

    EvolveComponent::SegmentData FirstSegmentData;
    EvolveComponent::SegmentData SecondSegmentData;
    SliderValuesData FirstSegment;
    SliderValuesData SecondSegment;
    float CurrentLevel = 0;
    float TargetLevel = 0;
    float TargetChangedLevel = 0;
    bool IsProcessingTargetLevel = false;
    bool IsProcessingRewardAtTargetLevel = false;
    bool IsProcessingSegmentChange = false;
    bool IsSegmentChangedAtTargetLevel = false;
    float ProcessingTargetLevelTime = 0;
    float ProcessingSegmentChangeTime = 0;
    float ChangeSegmentProgress = 0;
    Ref<EvolveComponent::SegmentReward> RewardAtTargetLevel;
    Ref<ReceivedRewards> ReceivedRewardsAtTargetLevel;
    std::function<void()> OnSegmentChangedAction;

    /// Shows the two segments at the level, without a move.
    void SetTo(int32_t upgradedLevel, const EvolveComponent::SegmentData& currentSegmentData,
               const EvolveComponent::SegmentData& nextSegmentData, std::function<void()> onSegmentChangedAction);
    /// Moves the bar to the level, at most to the end of the current segment.
    void SetTargetUpgradedLevel(int32_t upgradedLevel, const Ref<ReceivedRewards>& receivedRewards);
    bool IsLockedByAnimation() const;
    /// Slides the next segment in.
    void PlayChangeSegmentFx();

private:
    /// A marker and the share of its segment at which it stands.
    struct Marker {
        Handle<Component> View;
        float Fraction = 0;
    };

    void WhenCreated() override;
    void EachFrame() override;
    void AdvanceMove(float delta);
    void AdvanceReward(float delta);
    void AdvanceSlide(float delta);
    void FinishMove();
    void PlayRewardAtTargetLevel();
    void ShowRewardAtTargetLevel();
    void CompleteReward();
    void ComputeLayout();
    void PlaceMarkers(const std::vector<Marker>& markers, const SliderValuesData& segment) const;
    void ShowBarValue();
    void SetUpMarkers();
    std::vector<Marker> MarkersOf(const EvolveComponent::SegmentData& segment, int* status, int* periodic,
                                  int* generic);
    Handle<Component> MarkerOf(const EvolveComponent::SegmentReward& reward, int* status, int* periodic, int* generic);
    static float Fraction(const EvolveComponent::SegmentData& segment, float level);

    BehavioursPoolList<EvolveStatusLevelUpRewardView> _statusMarkers;
    BehavioursPoolList<EvolvePeriodicBonusLevelUpRewardView> _periodicMarkers;
    BehavioursPoolList<EvolveGenericRewardView> _genericMarkers;
    std::vector<Marker> _firstMarkers;
    std::vector<Marker> _secondMarkers;
    std::vector<std::pair<Ref<EvolveComponent::SegmentReward>, Handle<Component>>> _markerByReward;
    float _rewardDelay = 0;
    bool _rewardShown = false;
};

}

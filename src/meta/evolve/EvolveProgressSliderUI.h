#pragma once

#include "engine/scene/Component.h"
#include "meta/evolve/EvolveComponent.h"

#include <functional>

namespace engine {
class Slider;
}

namespace game {

class Text;

/// The bar of the current evolve segment: it fills as the upgrades of the segment are bought, moves to each new level
/// over ChangeLevelTime, and tells the screen when the move reaches the segment's end.
class EvolveProgressSliderUI final : public Component {
public:
    Handle<engine::Slider> Bar;
    Handle<Text> LevelText;
    Handle<Text> NextRewardText;  ///< Optional: what the segment's end gives.
    float ChangeLevelTime = 1;

    /// Shows the segment at the level, without a move.
    void SetTo(int32_t upgradedLevel, const EvolveComponent::SegmentData& segment);
    /// Moves the bar to the level; onReached runs once it is there.
    void SetTargetUpgradedLevel(int32_t level, std::function<void()> onReached);
    bool IsLockedByAnimation() const { return _moving; }

private:
    void EachFrame() override;
    void ShowLevel(float level);

    EvolveComponent::SegmentData _segment;
    float _current = 0;
    float _start = 0;
    float _target = 0;
    float _timer = 0;
    bool _moving = false;
    std::function<void()> _onReached;
};

}

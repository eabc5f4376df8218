#pragma once

#include "engine/scene/Component.h"

#include <cstdint>

namespace engine {
class Slider;
}

namespace game {

class IShovelRewardsProgress;
class ItemIconUI;
class MiningDependenciesUI;
class Text;

/// The bar of shovels used toward the next shovel reward, filling smoothly, and the reward, which can be taken once
/// the bar is full.
class ShovelRewardProgressUI final : public Component {
public:
    Handle<MiningDependenciesUI> DependenciesUI;
    Handle<engine::Slider> Slider;
    Handle<ItemIconUI> Reward;
    Handle<game::Text> Text;
    Handle<engine::SceneObject> ReadyCollect;
    float SmoothTime = 0.25f;  ///< Seconds the bar takes to reach a new value.

    IShovelRewardsProgress& ShovelRewards() const;
    float SliderValue() const { return _sliderValue; }
    /// Where the bar is heading: the shovels used, at most the target.
    float SliderTarget() const;

    void Initialize(bool fromEmptySlider);
    void RefreshCurrentValue();
    void RefreshSliderSpeed();
    void RefreshView();
    void CollectReward();

private:
    float _sliderValue = 0.0f;
    std::int32_t _currentValue = 0;
    std::int32_t _targetValue = 0;
    float _speed = 0.0f;  ///< Shovels per second.

    void WhenStarted() override;
    void EachFrame() override;
};

}

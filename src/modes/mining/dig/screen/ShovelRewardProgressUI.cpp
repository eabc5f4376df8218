/*
 * Moves a displayed bar value toward the count of shovels used and lets the reward be tapped once
 * that count reaches the target. A change event only re-reads the count and sets a new speed; the
 * frame update then moves the bar and redraws until it arrives. Collecting goes back through the
 * initial setup, which loads the next target and reward and fills the bar from zero.
 */
#include "modes/mining/dig/screen/ShovelRewardProgressUI.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Slider.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/menu/UI.h"
#include "meta/rewards/ReceivedRewards.h"
#include "modes/mining/dig/IShovelRewardsProgress.h"
#include "modes/mining/dig/MiningGame.h"
#include "modes/mining/dig/screen/MiningDependenciesUI.h"
#include "presentation/localisation/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

DESCRIBE(ShovelRewardProgressUI, Component) {
    FIELD(DependenciesUI);
    FIELD(Slider);
    FIELD(Reward);
    FIELD(Text);
    FIELD(ReadyCollect);
    FIELD(SmoothTime);
    METHOD(CollectReward);
}

IShovelRewardsProgress& ShovelRewardProgressUI::ShovelRewards() const {
    return DependenciesUI->Mining().GetShovelRewards();
}

float ShovelRewardProgressUI::SliderTarget() const {
    return static_cast<float>(std::min(_currentValue, _targetValue));
}

void ShovelRewardProgressUI::WhenStarted() {
    ShovelRewards().OnCurrentValueChanged().Add(this, &ShovelRewardProgressUI::RefreshCurrentValue);
    Initialize(false);
}

void ShovelRewardProgressUI::Initialize(bool fromEmptySlider) {
    // The target comes first because SliderTarget clamps the count to it. The speed is computed
    // again below, since RefreshCurrentValue still worked from the old bar value.
    _targetValue = ShovelRewards().GetTargetValue();
    RefreshCurrentValue();
    _sliderValue = fromEmptySlider ? 0.0f : SliderTarget();
    RefreshSliderSpeed();
    Reward->Init(ShovelRewards().GetCurrentReward());
    RefreshView();
}

void ShovelRewardProgressUI::RefreshCurrentValue() {
    _currentValue = ShovelRewards().GetCurrentValue();
    RefreshSliderSpeed();
    RefreshView();
}

void ShovelRewardProgressUI::RefreshSliderSpeed() {
    // From 2 to 5 shovels in 0.25 seconds gives 12 per second. EachFrame uses only the size and
    // takes the direction from the target.
    _speed = (SliderTarget() - _sliderValue) / SmoothTime;
}

void ShovelRewardProgressUI::EachFrame() {
    const float target = SliderTarget();
    if (std::abs(_sliderValue - target) <= std::numeric_limits<float>::denorm_min()) {
        return;
    }
    const float step = std::abs(_speed) * engine::Time::Delta();
    // Landing exactly on the target prevents overshoot and lets the check above stop the redraws.
    if (std::abs(target - _sliderValue) <= step) {
        _sliderValue = target;
    } else {
        _sliderValue += target > _sliderValue ? step : -step;
    }
    RefreshView();
}

void ShovelRewardProgressUI::RefreshView() {
    // A target of zero shows a full bar instead of dividing by zero.
    Slider->SetValue(_targetValue > 0 ? _sliderValue / static_cast<float>(_targetValue) : 1.0f);
    Text->SetText(Format("{0}/{1}", _currentValue, _targetValue));
    // This follows the animated bar, while the tap below follows the real count and so can work a
    // little earlier.
    ReadyCollect->SetActive(_sliderValue >= static_cast<float>(_targetValue));
    if (_currentValue >= _targetValue) {
        Reward->SetOnTapAction([self = Handle<ShovelRewardProgressUI>(this)] {
            if (self) {
                self->CollectReward();
            }
        });
        return;
    }
    Reward->SetOnTapAction({});
}

void ShovelRewardProgressUI::CollectReward() {
    // Collecting comes before Initialize, so that the bar restarts from the progress that holds
    // afterwards.
    const Ref<ReceivedRewards> received = DependenciesUI->Mining().CollectShovelsReward();
    UI::ShowRewards(received.Get(), {}, {}, false, &Reward->GetTransform(), true);
    Initialize(true);
}

}

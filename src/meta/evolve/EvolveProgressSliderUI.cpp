#include "meta/evolve/EvolveProgressSliderUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/ui/Slider.h"
#include "presentation/localisation/Text.h"

#include <algorithm>
#include <cmath>

namespace game {

DESCRIBE(EvolveProgressSliderUI, Component) {
    FIELD(Bar);
    FIELD(LevelText);
    FIELD(NextRewardText).Optional();
    FIELD(ChangeLevelTime).Optional();
}

void EvolveProgressSliderUI::SetTo(int32_t upgradedLevel, const EvolveComponent::SegmentData& segment) {
    _segment = segment;
    _moving = false;
    _onReached = nullptr;
    _current = static_cast<float>(upgradedLevel);
    _target = _current;
    ShowLevel(_current);
}

void EvolveProgressSliderUI::SetTargetUpgradedLevel(int32_t level, std::function<void()> onReached) {
    const float target = static_cast<float>(std::min(level, _segment.EndLevel));
    _onReached = std::move(onReached);
    if (target == _target) {
        _current = target;
        ShowLevel(_current);
        if (const std::function<void()> reached = std::exchange(_onReached, nullptr)) {
            reached();
        }
        return;
    }
    _start = _current;
    _target = target;
    _timer = 0;
    _moving = true;
}

void EvolveProgressSliderUI::EachFrame() {
    if (!_moving) {
        return;
    }
    _timer += Time::Delta();
    const float progress = ChangeLevelTime > 0 ? std::clamp(_timer / ChangeLevelTime, 0.0F, 1.0F) : 1.0F;
    _current = _start + progress * (_target - _start);
    ShowLevel(_current);
    if (progress < 1.0F) {
        return;
    }
    _moving = false;
    if (const std::function<void()> reached = std::exchange(_onReached, nullptr)) {
        reached();
    }
}

void EvolveProgressSliderUI::ShowLevel(float level) {
    const float length = static_cast<float>(_segment.EndLevel - _segment.StartLevel);
    const float fraction = length > 0 ? (level - static_cast<float>(_segment.StartLevel)) / length : 0.0F;
    Bar->SetNormalizedValue(std::clamp(fraction, 0.0F, 1.0F));
    const int32_t shown = static_cast<int32_t>(std::floor(level)) - _segment.StartLevel;
    LevelText->SetText(Format("{0}/{1}", shown, _segment.EndLevel - _segment.StartLevel));
}

}

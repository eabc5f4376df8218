#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "meta/statistics/StatisticsComponent.h"

#include <functional>

namespace engine {

class SceneObject;
class Slider;

}

namespace game {

class Text;

/// One statistic on the statistics panel: the own progress toward its next level with a claim button, or another
/// player's plain value.
class StatisticsElementUI final : public BehaviourWithPlayerProfile {
public:
    Handle<SceneObject> ClaimPanel;
    Handle<Text> ProgressText;
    Handle<Slider> ProgressSlider;
    Handle<Text> Caption;  ///< Optional: the statistic's name.
    StatisticsComponent::StatisticsProgress Progress;
    std::function<void()> OnRefresh;

    void Init(const StatisticsComponent::StatisticsProgress& progress, std::function<void()> refresh);
    void Init(StatisticType type, int value, std::function<void()> refresh);
    /// Claims the statistic's next level, lets its rewards fly and refreshes the panel.
    void Claim();

private:
    void ShowCaption(StatisticType type);
};

}

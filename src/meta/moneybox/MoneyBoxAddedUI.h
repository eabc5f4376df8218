#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace engine {

class Animator;
class Slider;

}

namespace game {

class Text;

/// The money box's panel on the result of a won main-campaign battle: the gems the win dropped in fill its bar.
class MoneyBoxAddedUI final : public BehaviourWithPlayerProfile {
public:
    Handle<Text> Amount;
    Handle<Text> StartAmount;
    Handle<Text> MaxAmount;
    Handle<engine::Slider> Progress;
    float DelayProgressAnimationTime = 0.5f;
    float ProgressAnimationTime = 1.0f;
    Handle<engine::Animator> Animator;  ///< Optional.

    /// Adds the gems and shows the panel; hides it when nothing is added or no box runs.
    void Init(int32_t amount);
    void OnOpen();

private:
    void ShowValue(int32_t value);
    void EachFrame() override;

    int32_t _from = 0;
    int32_t _to = 0;
    float _elapsed = -1.0f;
};

}

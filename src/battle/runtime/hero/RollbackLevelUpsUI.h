#pragma once

#include "battle/runtime/hud/ChargeHighlight.h"
#include "engine/scene/Component.h"

namespace engine {
class Slider;
}

namespace game {

class AnimationPlayer;
class BattleRollbackChainLevelUps;

/// The rollback chain's energy bar, which reveals the earned level-ups one at a time. Other modes have none.
class RollbackLevelUpsUI final : public Component, public ChargeHighlight {
public:
    Handle<Slider> ProgressSlider;
    float SmoothTime = 0.25f;
    Handle<AnimationPlayer> RollbackChainLevelUpTemplate;  ///< The token; it has an animation "Reveal".

private:
    void WhenCreated() override;
    void EachFrame() override;

    void SetUp();
    void RevealNext(BattleRollbackChainLevelUps& levelUps);

    float _currentVelocity = 0.0f;
    bool _isSetUp = false;
};

}

#pragma once

#include "battle/runtime/hud/ChargeHighlight.h"
#include "engine/scene/Component.h"

namespace engine {
class Slider;
}

namespace game {

class BattleUltimate;
class Hero;
class UltimateBonus;
class UltimateInBattleUI;

/// The charge bar beside a hero. It also spends a full charge, one ultimate at a time.
class UltimateUI final : public Component, public ChargeHighlight {
public:
    Handle<Slider> ProgressSlider;
    float SmoothTime = 0.25f;  ///< Seconds.
    Handle<UltimateInBattleUI> UltimateInBattleUITemplate;
    float CurrentVelocity = 0.0f;
    Handle<BattleUltimate> Ultimate;

    /// In the rollback chain, which has no ultimates, the bar removes itself.
    void Init(Hero& hero);
    /// Reveals the ultimate and applies it.
    void ActivateCollectedUltimate(UltimateBonus& bonus);

private:
    void EachFrame() override;

    bool CanActivate() const;
};

}

#pragma once

#include "battle/runtime/hud/BattleWidget.h"
#include "core/math/MinMax.h"
#include "engine/math/Curve.h"

namespace engine {
class Image;
}

namespace game {

/// Reddens the edges of the screen while the hero's health is low.
class HeroLowHpScreenFx final : public BattleWidget {
public:
    Handle<Image> Fx;
    Curve Alpha;           ///< Over HealthPercent, from 0 at its lower end to 1 at its upper one.
    MinMax HealthPercent;  ///< Shares of the full health, from 0 to 1.

private:
    void WhenStarted() override;
    void WhenDestroyed() override;

    void Refresh(float healthRatio);
};

}

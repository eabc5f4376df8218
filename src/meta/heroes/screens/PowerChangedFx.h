#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace game {

/// Counts the hero's power from its old to its new value over the screen, with the change beside it.
class PowerChangedFx final : public Component {
public:
    Handle<Label> ValueText;
    Handle<Label> BonusText;
    Handle<SceneObject> UpgradeContainer;    ///< Optional.
    Handle<SceneObject> DowngradeContainer;  ///< Optional.
    float Delay = 0.3f;
    float AnimTime = 1.0f;
    bool ToCurrencyString = true;
    float DestroyAfter = 0.0f;  ///< Seconds after which the effect removes itself; 0 keeps it.
    int StartValue = 0;
    int EndValue = 0;
    int CurrentValue = 0;
    int BonusValue = 0;
    float Time = 0.0f;

    void SetTo(int startValue, int endValue);
    /// Halves round to the even value.
    void Recompute();
    void Redraw();

private:
    std::string AsText(int value) const;

    void EachFrame() override;
};

}

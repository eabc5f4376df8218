/*
 * Animates a number from StartValue to EndValue and shows the difference beside it. Each frame
 * advances Time, Recompute derives CurrentValue and BonusValue from it, and Redraw writes them
 * out, so Recompute has to run before Redraw. SetTo restarts the count; without it the count runs
 * on the field values.
 */
#include "meta/heroes/screens/PowerChangedFx.h"

#include "battle/units/unit/HeorStatsStringExtensions.h"
#include "engine/math/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "presentation/localisation/PriceColorExtension.h"

#include <algorithm>

namespace game {

DESCRIBE(PowerChangedFx, Component) {
    FIELD(ValueText);
    FIELD(BonusText);
    FIELD(UpgradeContainer).Optional();
    FIELD(DowngradeContainer).Optional();
    FIELD(Delay);
    FIELD(AnimTime);
    FIELD(ToCurrencyString);
    FIELD(DestroyAfter);
    FIELD(StartValue);
    FIELD(EndValue);
}

void PowerChangedFx::SetTo(int startValue, int endValue) {
    StartValue = startValue;
    EndValue = endValue;
    Time = 0.0f;
    Recompute();
    Redraw();
}

void PowerChangedFx::EachFrame() {
    Time += engine::Time::Delta();
    Recompute();
    Redraw();
    // Time includes the Delay, so a DestroyAfter below Delay + AnimTime, 1.3 seconds by default,
    // ends the effect before the count does.
    if (DestroyAfter > 0.0f && Time >= DestroyAfter) {
        Destroy(GetSceneObject());
    }
}

void PowerChangedFx::Recompute() {
    // During the Delay this is negative and the clamp holds the start value. An AnimTime of 0
    // avoids the division and shows the end value at once.
    const float progress = AnimTime > 0.0f ? (Time - Delay) / AnimTime : 1.0f;
    const float t = std::clamp(progress, 0.0f, 1.0f);
    // From 100 to 201 at t = 0.5 this is 150.5, which rounds to 150.
    const float value = static_cast<float>(StartValue) + static_cast<float>(EndValue - StartValue) * t;
    CurrentValue = engine::Math::ToInt(engine::Math::RoundToEven(value));
    BonusValue = EndValue - StartValue;
}

std::string PowerChangedFx::AsText(int value) const {
    return ToCurrencyString ? HeorStatsStringExtensions::ToPowerString(value) : std::to_string(value);
}

void PowerChangedFx::Redraw() {
    ValueText->SetText(AsText(CurrentValue));
    BonusText->GetSceneObject().SetActive(BonusValue != 0);
    const std::string bonus = AsText(BonusValue);
    BonusText->SetText(BonusValue < 1 ? PriceColorExtension::AsRedText(bonus) : "+" + bonus);
    if (UpgradeContainer) {
        UpgradeContainer->SetActive(BonusValue > 0);
    }
    if (DowngradeContainer) {
        DowngradeContainer->SetActive(BonusValue < 0);
    }
}

}

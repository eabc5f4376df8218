/*
 * Turns the battle's low-health value into the visibility and alpha of an image. The present value
 * is applied at the start, so that the image does not wait for the first change.
 */
#include "battle/runtime/hud/HeroLowHpScreenFx.h"

#include "battle/runtime/core/Battle.h"
#include "battle/units/unit/LowHpService.h"
#include "engine/math/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"

namespace game {

DESCRIBE(HeroLowHpScreenFx, Component) {
    FIELD(Fx);
    FIELD(Alpha);
    FIELD(HealthPercent);
}

void HeroLowHpScreenFx::WhenStarted() {
    if (Battle::Active) {
        Battle::Active->LowHpService->OnLowHpChanged.Add(this, &HeroLowHpScreenFx::Refresh);
        Refresh(Battle::Active->LowHpService->LowHpPercent);
    }
}

void HeroLowHpScreenFx::WhenDestroyed() {
    // The battle or its service may be gone before this component.
    if (Battle::Active && Battle::Active->LowHpService) {
        Battle::Active->LowHpService->OnLowHpChanged.Remove(this, &HeroLowHpScreenFx::Refresh);
    }
}

void HeroLowHpScreenFx::Refresh(float healthRatio) {
    const bool visible = HealthPercent.IsValueInRange(healthRatio);
    Fx->SetActive(visible);
    if (visible) {
        Color color = Fx->GetColor();
        // With a range from 0.1 to 0.5, a ratio of 0.2 evaluates the curve at 0.25. Only the alpha
        // is replaced; the image keeps its tint.
        color.A = Alpha.Evaluate(Math::InverseLerp(HealthPercent.Min, HealthPercent.Max, healthRatio));
        Fx->SetColor(color);
    }
}

}

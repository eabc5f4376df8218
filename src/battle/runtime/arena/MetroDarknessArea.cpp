/*
 * Sets the opacity of an overlay each frame from how long ago the hero entered or left a status
 * effect. The hero is taken from the active battle once, at the start. EachFrame restarts the
 * timer whenever the effect comes or goes, and Opacity turns that timer into a value.
 */
#include "battle/runtime/arena/MetroDarknessArea.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/effects/StatusEffectConfig.h"
#include "battle/units/effects/UnitStatusEffects.h"
#include "core/math/MathUtils.h"
#include "engine/math/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"

namespace game {

DESCRIBE(MetroDarknessArea, Component) {
    FIELD(DarknessEffect);
    FIELD(Fx);
    FIELD(AppearTime);
    FIELD(DisappearTime);
}

void MetroDarknessArea::WhenStarted() {
    if (Battle::Active) {
        Hero = Battle::Active->Hero;
    }
}

void MetroDarknessArea::EachFrame() {
    // Without a living hero the overlay keeps its last opacity.
    if (!Hero || Hero->Health->IsDead) {
        return;
    }
    const bool inDarkness = Hero->Effects->HasEffect(*DarknessEffect);
    if (inDarkness != InDarkness) {
        InDarkness = inDarkness;
        Timer = 0.0f;
    }
    Color color = Fx->GetColor();
    color.A = Opacity();
    Fx->SetColor(color);
    // Advanced after drawing, so the first frame of a fade uses a time of 0.
    Timer += Time::Delta();
}

float MetroDarknessArea::Opacity() const {
    const float duration = InDarkness ? AppearTime : DisappearTime;
    const float progress = MathUtils::Progress(Timer, duration);
    return InDarkness ? progress : 1.0f - progress;
}

}

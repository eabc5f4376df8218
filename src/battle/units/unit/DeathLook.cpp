/*
 * Computes a boss's flash from the battle's settings and writes flash and dissolve to a view's
 * sprites. Show sets both values together, and Reset uses it to restore the normal look.
 */
#include "battle/units/unit/DeathLook.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/units/UnitView.h"
#include "battle/units/unit/BlinkEffect.h"
#include "core/math/MathUtils.h"
#include "engine/math/Math.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

namespace game::DeathLook {

Color BossBlink(float elapsed, float deathTime) {
    const BattleConfig::EffectsConfig& effects = Battle::Config->Effects;
    // The flash is measured over the shorter of the two times: a blink time of 2 in a death of 1
    // is squeezed into 1.
    const float progress = MathUtils::Progress(elapsed, std::min(effects.BossDeathBlinkTime, deathTime));
    return effects.BossDeathBlinkColor.WithAlpha(effects.BossDeathBlink.Evaluate(progress));
}

void Show(UnitView& view, Color blink, float dissolve) {
    // Built on the first call and shared by later ones.
    static const ShaderProperty dissolveAmountParamId("_DissolveAmount");
    for (const Handle<SpriteRenderer>& renderer : view.SpriteRenderers) {
        if (renderer) {
            Material& material = renderer->OwnMaterial();
            material.SetColor(BlinkEffect::BlinkColorParamId, blink);
            material.SetFloat(dissolveAmountParamId, dissolve);
        }
    }
}

void Reset(UnitView& view) {
    Show(view, BlinkEffect::NoBlinkColor, 0.0f);
}

}

/*
 * Turns the configured force into a duration and an amount, from the battle's presets or from the
 * settings' own Params, for the battle's camera shaker.
 */
#include "battle/behaviours/vocabulary/CameraShakeSettings.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/hero/BattleCameraShaker.h"
#include "core/extensions/CollectionExtensions.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(CameraShakeSettings) {
    FIELD(Force);
    FIELD(Params);
}

void CameraShakeSettings::Shake() const {
    const auto& presets = Battle::Config->UI.CameraShakeConfigs;
    const bool isCustom = Force == CameraShaker::Force::Custom;
    // The force's number picks the preset, so the presets in the configuration have to stand in
    // the enum's order.
    const CameraShaker::ShakeParams shake =
        isCustom ? Params : CollectionExtensions::GetClamp(presets, static_cast<int>(Force));
    BattleCameraShaker::Shake(shake.Duration, shake.Amount);
}

}

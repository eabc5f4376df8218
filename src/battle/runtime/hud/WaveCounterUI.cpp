/*
 * Shows the current wave's number in survival battles, and destroys its object at the start of any
 * other.
 */
#include "battle/runtime/hud/WaveCounterUI.h"

#include "battle/runtime/arena/Arena.h"
#include "battle/runtime/core/Battle.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Label.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

DESCRIBE(WaveCounterUI, Component) {
    FIELD(Text);
}

void WaveCounterUI::WhenStarted() {
    if (!Battle::Active || !Battle::Active->Arena || Battle::Active->Type() != BattleType::Survival) {
        Destroy(GetSceneObject());
    }
}

void WaveCounterUI::EachFrame() {
    // Wave starts at -1, so index 0 already counts as a change and reads as 1. The text is then
    // set only when the index moves.
    if (Battle::Active && Battle::Active->Arena && Battle::Active->Arena->CurrentWaveIndex != Wave) {
        Wave = Battle::Active->Arena->CurrentWaveIndex;
        Text->SetText(Localized("survival.ui.wave", Wave + 1));
    }
}

}

/*
 * Fills the card from a config, with the name as text and an instance of the unit's view, if it
 * has one, placed under BossParent.
 */
#include "battle/runtime/hud/BossWaveUI.h"

#include "battle/runtime/spawning/EnemyConfig.h"
#include "battle/units/UnitView.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

DESCRIBE(BossWaveUI, Component) {
    FIELD(BossParent);
    FIELD(Name);
}

void BossWaveUI::Init(const UnitConfig& config) {
    // A config of another kind leaves the label's text as it is.
    if (Cast<EnemyConfig>(&config)) {
        Name->SetText(Localized(config.Name));
    }
    if (const Handle<UnitView> view = config.GetUnitView()) {
        Instantiate(view, BossParent);
    }
}

}

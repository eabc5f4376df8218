/*
 * Writes the stage caption once, on creation, so a later stage change does not update it. Stages
 * count from zero, hence stage 0 is shown as 1.
 */
#include "meta/events/archer/ArcherStageTextUI.h"

#include "engine/reflect/Describe.h"
#include "meta/events/archer/ArcherComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(ArcherStageTextUI, Component) {
    FIELD(Text);
}

void ArcherStageTextUI::WhenCreated() {
    Text->SetText(Localized("archer.ui.stage.title", Profile().Archer().Stage() + 1));
}

}

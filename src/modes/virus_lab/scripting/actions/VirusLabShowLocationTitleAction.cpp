/*
 * Localizes a text key and has the active battle show the result as a location title. The key is
 * looked up on each Apply, and without a battle nothing is shown. Validate checks just that the
 * key is not empty.
 */
#include "modes/virus_lab/scripting/actions/VirusLabShowLocationTitleAction.h"

#include "engine/reflect/Describe.h"
#include "modes/virus_lab/scripting/actions/VirusLabContentNames.h"
#include "modes/virus_lab/world/VirusLabBattle.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

DESCRIBE(VirusLabShowLocationTitleAction, IVirusLabAction) {
    FIELD(Text);
}

void VirusLabShowLocationTitleAction::Apply(const VirusLabActionContext&) const {
    if (VirusLabBattle::Active) {
        VirusLabBattle::Active->ShowLocationTitle(LocalizationExtensions::Localized(Text));
    }
}

void VirusLabShowLocationTitleAction::Validate(VirusLabQuestValidation& validation, const Object* owner) const {
    if (Text.empty()) {
        VirusLabContentNames::OwnerError(validation, owner, "' has show location title action without text");
    }
}

}

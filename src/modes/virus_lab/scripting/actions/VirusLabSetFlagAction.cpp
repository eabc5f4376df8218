/*
 * Sets one flag on the lab component; no battle or cutscene is needed. Without a lab or a flag
 * Apply does nothing, and Validate reports the missing flag when content is checked.
 */
#include "modes/virus_lab/scripting/actions/VirusLabSetFlagAction.h"

#include "engine/reflect/Describe.h"
#include "modes/virus_lab/scripting/actions/VirusLabContentNames.h"
#include "modes/virus_lab/state/VirusLabComponent.h"
#include "modes/virus_lab/state/VirusLabFlagConfig.h"

namespace game {

DESCRIBE(VirusLabSetFlagAction, IVirusLabAction) {
    FIELD(Flag).Optional();
}

void VirusLabSetFlagAction::Apply(const VirusLabActionContext&) const {
    VirusLabComponent* lab = VirusLabComponent::Current();
    if (lab && Flag) {
        lab->SetFlag(*Flag);
    }
}

void VirusLabSetFlagAction::Validate(VirusLabQuestValidation& validation, const Object* owner) const {
    if (!Flag) {
        VirusLabContentNames::OwnerError(validation, owner, "' has set flag action without flag");
    }
}

}

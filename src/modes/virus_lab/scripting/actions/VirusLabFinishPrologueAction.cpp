/*
 * Passes the end of the prologue on to the running battle, and checks beforehand that the current
 * map is set up for one. Without an active battle Apply does nothing.
 */
#include "modes/virus_lab/scripting/actions/VirusLabFinishPrologueAction.h"

#include "engine/reflect/Describe.h"
#include "modes/virus_lab/scripting/actions/VirusLabContentNames.h"
#include "modes/virus_lab/state/VirusLabComponent.h"
#include "modes/virus_lab/state/VirusLabConfig.h"
#include "modes/virus_lab/world/VirusLabBattle.h"

namespace game {

DESCRIBE(VirusLabFinishPrologueAction, IVirusLabAction) {}

void VirusLabFinishPrologueAction::Apply(const VirusLabActionContext&) const {
    if (VirusLabBattle::Active) {
        VirusLabBattle::Active->FinishPrologue();
    }
}

void VirusLabFinishPrologueAction::Validate(VirusLabQuestValidation& validation, const Object* owner) const {
    VirusLabComponent* lab = VirusLabComponent::Current();
    const VirusLabConfig::Map* map = lab ? lab->GetMap() : nullptr;
    // A missing lab gives a null map, so no lab, no map, an empty landscape name and an unset flag
    // all end in the same error.
    if (!map || map->PrologueLandscapeName.empty() || !map->PrologueFinishedFlag) {
        VirusLabContentNames::OwnerError(validation, owner,
                                         "' finishes prologue, but map has no prologue landscape or flag");
    }
}

}

/*
 * Collects the doors to open and wraps them in one step, which serves both with and without a
 * cutscene. Target wins over Tag, and the tag is resolved through the active battle when Apply
 * runs. Inside a cutscene the step is queued; outside one it is started on the spot.
 */
#include "modes/virus_lab/scripting/actions/VirusLabOpenDoorAction.h"

#include "engine/reflect/Describe.h"
#include "modes/virus_lab/objects/chests/VirusLabDoor.h"
#include "modes/virus_lab/quests/validation/VirusLabQuestValidation.h"
#include "modes/virus_lab/scripting/actions/VirusLabActionContext.h"
#include "modes/virus_lab/scripting/actions/VirusLabContentNames.h"
#include "modes/virus_lab/scripting/cutscenes/VirusLabOpenDoorStep.h"
#include "modes/virus_lab/state/VirusLabTagConfig.h"
#include "modes/virus_lab/world/VirusLabBattle.h"

#include <algorithm>

namespace game {

DESCRIBE(VirusLabOpenDoorAction, IVirusLabAction) {
    FIELD(Target).Optional();
    FIELD(Tag).Optional();
}

void VirusLabOpenDoorAction::Apply(const VirusLabActionContext& context) const {
    std::vector<Handle<VirusLabDoor>> doors;
    if (Target) {
        // A direct target needs no battle. Without a target and a battle the list stays empty, and
        // the step is still created.
        doors.push_back(Target);
    } else if (VirusLabBattle::Active) {
        doors = VirusLabBattle::Active->GetDoors(Tag);
    }
    const Ref<VirusLabOpenDoorStep> step = New<VirusLabOpenDoorStep>(std::move(doors));
    if (context.HasCutscene()) {
        context.AddStep(step);
        return;
    }
    // No cutscene to wait in: the doors open now and the wait is never run.
    step->Start();
}

bool VirusLabOpenDoorAction::HasDoorWithTag(const VirusLabQuestValidation& validation) const {
    // Empty handles in the list are skipped before the tag is asked for.
    return std::ranges::any_of(validation.Doors,
                               [this](const Handle<VirusLabDoor>& door) { return door && door->HasTag(Tag); });
}

void VirusLabOpenDoorAction::Validate(VirusLabQuestValidation& validation, const Object* owner) const {
    // A set Target ends the checks, as Apply would not read the tag then.
    if (Target) {
        return;
    }
    if (!Tag) {
        VirusLabContentNames::OwnerError(validation, owner, "' has open door action without target and tag");
    } else if (!HasDoorWithTag(validation)) {
        VirusLabContentNames::OwnerError(validation, owner,
                                         "' opens doors with tag '" + std::string(Tag->AssetName()) +
                                             "', but level has no such door");
    }
}

}

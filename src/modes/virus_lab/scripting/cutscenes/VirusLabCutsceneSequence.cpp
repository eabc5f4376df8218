/*
 * Queues a list of actions as one save-locking cutscene through the action context, and hands the
 * same list to validation and to walks over the action tree. The id goes along only when the
 * sequence is restartable, and it is what a later search for unfinished cutscenes matches on.
 */
#include "modes/virus_lab/scripting/cutscenes/VirusLabCutsceneSequence.h"

#include "engine/reflect/Describe.h"
#include "modes/virus_lab/quests/validation/VirusLabQuestValidation.h"
#include "modes/virus_lab/scripting/actions/VirusLabActionContext.h"
#include "modes/virus_lab/scripting/actions/VirusLabActionTree.h"
#include "modes/virus_lab/scripting/actions/VirusLabContentNames.h"

namespace game {

DESCRIBE(VirusLabCutsceneSequence, IVirusLabAction) {
    FIELD(CutsceneId);
    FIELD(RestartOnStart);
    FIELD(Actions).Optional();
}

void VirusLabCutsceneSequence::Apply(const VirusLabActionContext& context) const {
    // Id 0 stands for a cutscene that is not replayed, so a sequence with RestartOnStart off
    // passes 0 even when it has an id.
    context.PlayActions(Actions, true, RestartOnStart ? CutsceneId : 0);
}

void VirusLabCutsceneSequence::Validate(VirusLabQuestValidation& validation, const Object* owner) const {
    // Id 0 is not recorded as pending, so a restartable sequence without an id would never be
    // replayed.
    if (RestartOnStart && CutsceneId == 0) {
        VirusLabContentNames::OwnerError(validation, owner, "' has restartable cutscene without id, resave its asset");
    }
    if (owner) {
        validation.ValidateCutsceneActions(Actions, *owner);
    }
}

void VirusLabCutsceneSequence::CollectChildren(std::vector<Ref<IVirusLabAction>>& result) const {
    VirusLabActionTree::CollectAll(Actions, result);
}

}

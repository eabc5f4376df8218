/*
 * Queues a cutscene step that waits for tagged characters to arrive. Apply passes the tag to the
 * step and returns at once. Validate requires a cutscene around the action, a target, and at least
 * one npc in the level that carries the tag.
 */
#include "modes/virus_lab/scripting/actions/VirusLabWaitArrivalAction.h"

#include "engine/reflect/Describe.h"
#include "modes/virus_lab/quests/validation/VirusLabQuestValidation.h"
#include "modes/virus_lab/scripting/actions/VirusLabActionContext.h"
#include "modes/virus_lab/scripting/actions/VirusLabContentNames.h"
#include "modes/virus_lab/scripting/cutscenes/VirusLabWaitArrivalStep.h"
#include "modes/virus_lab/state/VirusLabTagConfig.h"

namespace game {

DESCRIBE(VirusLabWaitArrivalAction, IVirusLabAction) {
    FIELD(Target).Optional();
}

void VirusLabWaitArrivalAction::Apply(const VirusLabActionContext& context) const {
    context.AddStep(New<VirusLabWaitArrivalStep>(Target));
}

void VirusLabWaitArrivalAction::Validate(VirusLabQuestValidation& validation, const Object* owner) const {
    VirusLabContentNames::RequireCutscene(validation, "wait arrival", owner);
    // Target is tested first because the second branch and its message dereference it; a missing
    // tag gives one error, not two.
    if (!Target) {
        VirusLabContentNames::OwnerError(validation, owner, "' has wait arrival action without target");
    } else if (!validation.HasNpcWithTag(Target.Get())) {
        VirusLabContentNames::OwnerError(validation, owner,
                                         "' waits for tag '" + std::string(Target->AssetName()) +
                                             "', but level has no npc with it");
    }
}

}

/*
 * Queues a timed pause instead of blocking. Apply only adds a step carrying Time to the context,
 * and whoever runs the steps does the waiting. Validate therefore demands that the action belongs
 * to a cutscene.
 */
#include "modes/virus_lab/scripting/actions/VirusLabWaitAction.h"

#include "engine/reflect/Describe.h"
#include "modes/virus_lab/quests/validation/VirusLabQuestValidation.h"
#include "modes/virus_lab/scripting/actions/VirusLabActionContext.h"
#include "modes/virus_lab/scripting/actions/VirusLabContentNames.h"
#include "modes/virus_lab/scripting/cutscenes/VirusLabWaitStep.h"

namespace game {

DESCRIBE(VirusLabWaitAction, IVirusLabAction) {
    FIELD(Time);
}

void VirusLabWaitAction::Apply(const VirusLabActionContext& context) const {
    context.AddStep(New<VirusLabWaitStep>(Time));
}

void VirusLabWaitAction::Validate(VirusLabQuestValidation& validation, const Object* owner) const {
    VirusLabContentNames::RequireCutscene(validation, "wait", owner);
}

}

#include "modes/virus_lab/scripting/actions/VirusLabWaitAction.h"

#include "engine/reflect/Describe.h"
#include "modes/virus_lab/quests/VirusLabQuestValidation.h"
#include "modes/virus_lab/scripting/actions/VirusLabActionContext.h"
#include "modes/virus_lab/scripting/cutscenes/VirusLabWaitStep.h"

namespace game {

DESCRIBE(VirusLabWaitAction, IVirusLabAction) {
    FIELD(Time);
}

void VirusLabWaitAction::Apply(const VirusLabActionContext& context) const {
    context.AddStep(New<VirusLabWaitStep>(Time));
}

void VirusLabWaitAction::Validate(VirusLabQuestValidation& validation, const Object* owner) const {
    validation.RequireCutscene("wait", owner);
}

}

/*
 * Runs a list of tutorial steps as a routine and checks that list in advance. Apply launches
 * PlaySteps, which handles the steps strictly in order: it polls a step's condition frame by
 * frame, then plays its action to the end.
 */
#include "modes/virus_lab/scripting/actions/VirusLabTutorialAction.h"

#include "core/interfaces/IEnumeratorPlayAction.h"
#include "core/routines/BattleRoutineHelper.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "meta/quests/IQuestCondition.h"
#include "meta/tutorials/QuestConfig.h"
#include "modes/virus_lab/quests/validation/VirusLabQuestValidation.h"
#include "modes/virus_lab/scripting/actions/VirusLabContentNames.h"

#include "engine/format/Format.h"

namespace game {

DESCRIBE(VirusLabTutorialAction, IVirusLabAction) {
    FIELD(Steps).Optional();
}

void VirusLabTutorialAction::Apply(const VirusLabActionContext&) const {
    BattleRoutineHelper::LaunchRoutine(PlaySteps(Steps));
}

// Takes the list by value so that the suspended routine owns its steps and does not depend on the
// action that launched it.
Routine VirusLabTutorialAction::PlaySteps(std::vector<Ref<IQuestStepConfig>> steps) {
    for (const Ref<IQuestStepConfig>& step : steps) {
        if (!step) {
            continue;
        }
        const Ref<IQuestCondition> condition = step->Condition();
        // Tested before yielding, so a condition that already holds costs no frame.
        while (!QuestConditionChecker::IsMetSafe(condition.Get())) {
            co_yield NextFrame;
        }
        if (const Ref<IEnumeratorPlayAction> action = step->Action()) {
            co_yield action->Play();
        }
    }
}

void VirusLabTutorialAction::Validate(VirusLabQuestValidation& validation, const Object* owner) const {
    if (Steps.empty()) {
        VirusLabContentNames::OwnerError(validation, owner, "' has tutorial action without steps");
    }
    const std::string name = VirusLabQuestValidation::NameOf(owner);
    // Indices in the messages count from zero: with a valid first step and an empty second, the
    // error names step 1.
    for (std::size_t i = 0; i < Steps.size(); ++i) {
        if (!Steps[i]) {
            VirusLabContentNames::Error(validation, owner,
                                        Format("VirusLab: '{0}' has tutorial action with empty step {1}", name, i));
        } else if (!Steps[i]->Action()) {
            VirusLabContentNames::Error(validation, owner,
                                        Format("VirusLab: '{0}' has tutorial step {1} without action", name, i));
        }
    }
}

}

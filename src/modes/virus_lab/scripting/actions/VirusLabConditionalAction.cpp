/*
 * Puts one action behind a condition when applied, while checking and listing reach the action
 * whatever the condition's state.
 */
#include "modes/virus_lab/scripting/actions/VirusLabConditionalAction.h"

#include "engine/reflect/Describe.h"
#include "modes/virus_lab/scripting/actions/VirusLabActionTree.h"
#include "modes/virus_lab/scripting/conditions/IVirusLabCondition.h"

namespace game {

DESCRIBE(VirusLabConditionalAction, IVirusLabAction) {
    FIELD(Condition).Optional();
    FIELD(Action).Optional();
}

void VirusLabConditionalAction::Apply(const VirusLabActionContext& context) const {
    // Tested anew on each call; no result is kept.
    if (Condition && !Condition->IsMet()) {
        return;
    }
    if (Action) {
        Action->Apply(context);
    }
}

void VirusLabConditionalAction::Validate(VirusLabQuestValidation& validation, const Object* owner) const {
    // The condition takes its owner by reference, so a null owner skips this check, while the
    // action below accepts null.
    if (Condition && owner) {
        Condition->Validate(validation, *owner);
    }
    if (Action) {
        Action->Validate(validation, owner);
    }
}

void VirusLabConditionalAction::CollectChildren(std::vector<Ref<IVirusLabAction>>& result) const {
    VirusLabActionTree::Collect(Action, result);
}

}

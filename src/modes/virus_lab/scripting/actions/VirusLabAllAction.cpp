/*
 * Treats a list of actions as one, forwarding each apply and check to its entries.
 */
#include "modes/virus_lab/scripting/actions/VirusLabAllAction.h"

#include "engine/reflect/Describe.h"
#include "modes/virus_lab/scripting/actions/VirusLabActionTree.h"

namespace game {

DESCRIBE(VirusLabAllAction, IVirusLabAction) {
    FIELD(Actions).Optional();
}

void VirusLabAllAction::Apply(const VirusLabActionContext& context) const {
    for (const Ref<IVirusLabAction>& action : Actions) {
        // An empty entry is passed over, so a gap in the list does not stop the actions after it.
        if (action) {
            action->Apply(context);
        }
    }
}

void VirusLabAllAction::Validate(VirusLabQuestValidation& validation, const Object* owner) const {
    for (const Ref<IVirusLabAction>& action : Actions) {
        if (action) {
            action->Validate(validation, owner);
        }
    }
}

void VirusLabAllAction::CollectChildren(std::vector<Ref<IVirusLabAction>>& result) const {
    // Adds only the children, because Collect has already pushed this action before calling here.
    VirusLabActionTree::CollectAll(Actions, result);
}

}

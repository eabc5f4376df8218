/*
 * Guards another action with an id kept by the lab component. Apply asks whether the id is done,
 * runs the action and then marks the id, so two actions with the same id share one run between
 * them. Without a lab nothing is applied.
 */
#include "modes/virus_lab/scripting/actions/VirusLabOnceAction.h"

#include "engine/reflect/Describe.h"
#include "modes/virus_lab/quests/VirusLabQuestConfig.h"
#include "modes/virus_lab/scripting/actions/VirusLabActionTree.h"
#include "modes/virus_lab/scripting/actions/VirusLabContentNames.h"
#include "modes/virus_lab/state/VirusLabComponent.h"

namespace game {

DESCRIBE(VirusLabOnceAction, IVirusLabAction) {
    FIELD(OnceId);
    FIELD(Action).Optional();
}

void VirusLabOnceAction::Apply(const VirusLabActionContext& context) const {
    VirusLabComponent* lab = VirusLabComponent::Current();
    if (!lab || lab->IsOnceActionDone(OnceId)) {
        return;
    }
    if (Action) {
        Action->Apply(context);
    }
    // Reached without an Action too, so an empty once action still uses up its id.
    lab->MarkOnceActionDone(OnceId);
}

void VirusLabOnceAction::Validate(VirusLabQuestValidation& validation, const Object* owner) const {
    // Both checks depend on the owner, and a quest as owner is reported whatever the id is.
    if (owner) {
        if (dynamic_cast<const VirusLabQuestConfig*>(owner)) {
            VirusLabContentNames::OwnerError(validation, owner,
                                             "' has once action, but quest dialogs already play once");
        } else if (OnceId == 0) {
            VirusLabContentNames::OwnerError(validation, owner, "' has once action without id, resave its asset");
        }
    }
    if (Action) {
        Action->Validate(validation, owner);
    }
}

void VirusLabOnceAction::CollectChildren(std::vector<Ref<IVirusLabAction>>& result) const {
    VirusLabActionTree::Collect(Action, result);
}

}

/*
 * Runs, collects and checks the one optional action of a route point; the path walker calls Reach
 * on arrival and passes its own CollectActions and Validate on to here.
 */
#include "modes/virus_lab/navigation/VirusLabPathPoint.h"

#include "engine/reflect/Describe.h"
#include "modes/virus_lab/quests/validation/VirusLabQuestValidation.h"
#include "modes/virus_lab/scripting/actions/IVirusLabAction.h"
#include "modes/virus_lab/scripting/actions/VirusLabActionContext.h"
#include "modes/virus_lab/scripting/actions/VirusLabActionTree.h"

namespace game {

DESCRIBE(VirusLabPathPoint, Component) {
    FIELD(OnReached).Optional();
}

// The action gets a default context, so it learns nothing here about which character arrived.
void VirusLabPathPoint::Reach() {
    if (OnReached) {
        OnReached->Apply(VirusLabActionContext{});
    }
}

void VirusLabPathPoint::CollectActions(std::vector<Ref<IVirusLabAction>>& actions) const {
    VirusLabActionTree::Collect(OnReached, actions);
}

void VirusLabPathPoint::Validate(VirusLabQuestValidation& validation) const {
    if (OnReached) {
        OnReached->Validate(validation, this);
    }
}

}

/*
 * Flattens an action tree into a list by recursion: Collect adds one action, then lets a parent
 * append its children through these same methods.
 */
#include "modes/virus_lab/scripting/actions/VirusLabActionTree.h"

#include "modes/virus_lab/scripting/actions/IVirusLabAction.h"
#include "modes/virus_lab/scripting/actions/IVirusLabActionParent.h"

namespace game {

void VirusLabActionTree::Collect(const Ref<IVirusLabAction>& action, std::vector<Ref<IVirusLabAction>>& result) {
    if (!action) {
        return;
    }
    result.push_back(action);
    // The cast crosses from one interface to the other; an action that holds no others gives null,
    // which ends the descent.
    if (const auto* parent = dynamic_cast<const IVirusLabActionParent*>(action.Get())) {
        parent->CollectChildren(result);
    }
}

void VirusLabActionTree::CollectAll(const std::vector<Ref<IVirusLabAction>>& actions,
                                    std::vector<Ref<IVirusLabAction>>& result) {
    for (const Ref<IVirusLabAction>& action : actions) {
        Collect(action, result);
    }
}

}

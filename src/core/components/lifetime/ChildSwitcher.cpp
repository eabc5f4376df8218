/*
 * Lists the children on enabling, then shows one by hiding all and activating the chosen one.
 */
#include "core/components/lifetime/ChildSwitcher.h"

#include "core/extensions/SetAllActive.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"

namespace game {

DESCRIBE(ChildSwitcher, Component) {
    METHOD(SwitchTo);
}

void ChildSwitcher::SwitchTo(int index) {
    // The size is signed, so a negative index passes this test and reaches at().
    if (index < std::ssize(_objects)) {
        SetAllActive(_objects, false);
        _objects.at(index)->SetActive(true);
    }
}

void ChildSwitcher::WhenEnabled() {
    // Without this, a second enabling would list the children twice.
    _objects.clear();
    for (const Transform* child : GetTransform().Children()) {
        _objects.push_back(child->GetSceneObject());
    }
}

}

/*
 * Steps through a list by polling: each frame it looks whether the current object still exists,
 * and once that is gone it activates the next or, past the end, destroys its own object.
 */
#include "core/components/lifetime/DestroyWhenNoChildren.h"

#include "core/extensions/CollectionExtensions.h"
#include "core/extensions/SetAllActive.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"

namespace game {

DESCRIBE(DestroyWhenNoChildren, Component) {
    FIELD(Children);
    FIELD(Index);
}

void DestroyWhenNoChildren::WhenCreated() {
    SetAllActive(Children, false);
    ShowCurrent();
}

void DestroyWhenNoChildren::EachFrame() {
    if (CollectionExtensions::GetSafe(Children, Index)) {
        return;
    }
    ++Index;
    if (Index >= std::ssize(Children)) {
        Destroy(GetSceneObject());
    } else {
        // If this entry is already gone too, nothing is shown and the next frame moves past it.
        ShowCurrent();
    }
}

void DestroyWhenNoChildren::ShowCurrent() const {
    if (const Handle<SceneObject> child = CollectionExtensions::GetSafe(Children, Index)) {
        child->SetActive(true);
    }
}

}

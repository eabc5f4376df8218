/*
 * Collects what a walk through a canvas needs to know about one object: the combined effect of the
 * canvas groups and the components that steer drawing and hits. A walk begins with
 * GroupState::Above for its root and then carries the state down through With, so the ancestors
 * are climbed only once. BelongsToOuterCanvas tells it which children to leave out.
 */
#include "engine/ui/CanvasNode.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UIShine.h"

namespace engine {

GroupState GroupState::Above(const Transform& element) {
    const Handle<Transform> parent = element.Parent();
    if (!parent) {
        return {};
    }
    const Handle<CanvasGroup> group = parent->GetComponent<CanvasGroup>();
    // The recursion reaches the top first and applies the groups from the outside in. That order
    // is needed, because a group that ignores its parents discards everything gathered before it.
    return Above(*parent).With(group && group->IsEnabled() ? group.Get() : nullptr);
}

GroupState GroupState::With(const CanvasGroup* group) const {
    if (!group) {
        return *this;
    }
    // An outer alpha of 0.5 and a group of 0.5 make 0.25, or 0.5 if the group ignores its parents.
    // Blocking needs the consent of both in the same way.
    const GroupState outer = group->IgnoreParentGroups() ? GroupState{} : *this;
    return {outer.Alpha * group->Alpha(), outer.BlocksRaycasts && group->BlocksRaycasts()};
}

CanvasNode::CanvasNode(const Transform& element) {
    for (const Ref<Component>& owned : element.GetSceneObject().Components()) {
        const Component* component = owned.Get();
        // Comes before the test for enabled components, because a disabled canvas must be known
        // too: it ends the walk at this object.
        if (const auto* canvas = Cast<engine::Canvas>(component)) {
            Canvas = canvas;
        } else if (!component || !component->IsEnabled()) {
            continue;
        } else if (Is<Graphic>(component)) {
            HasGraphic = true;
        } else if (const auto* group = Cast<CanvasGroup>(component)) {
            Group = group;
        } else if (const auto* shine = Cast<UIShine>(component)) {
            Shine = shine;
        } else if (const auto* mask = Cast<engine::Mask>(component)) {
            // Masking works with the element's rectangle, so a mask on an object without a
            // RectTransform counts as absent.
            Mask = Is<RectTransform>(element) ? mask : nullptr;
        } else if (Is<RectMask>(component)) {
            HasRectMask = Is<RectTransform>(element);
        }
    }
}

bool CanvasNode::BelongsToOuterCanvas() const {
    // A disabled canvas hides its whole branch, and one that overrides sorting is drawn and
    // searched on its own.
    return !Canvas || (Canvas->IsEnabled() && !Canvas->OverridesSorting());
}

}

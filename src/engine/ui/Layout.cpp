/*
 * Gathers the elements whose layout is out of date and rebuilds them together. Marking climbs from
 * the changed element to the outermost one affected and queues that once; RebuildAll then takes
 * the queue and walks each tree from the top, widths first and heights second. The queue and the
 * rebuild depth are shared by all of this: the depth tells changes made by a rebuild from those
 * made outside it. Measuring works apart from the queue and asks an object's components for its
 * size.
 */
#include "engine/ui/Layout.h"

#include "engine/object/Log.h"
#include "engine/scene/Loop.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/SizeFitter.h"

#include <algorithm>

namespace engine {

namespace {

/// Callbacks of a rebuild may ask for another; this many rounds are made before the rest waits for the next frame.
constexpr int MostRounds = 4;

// An element may be gone before its turn, so each handle is tested before use.
std::vector<Handle<Transform>> dirtyRoots;
// Above zero while a rebuild runs. MarkResized then does nothing, and RebuildAll does not start
// inside it.
int rebuildDepth = 0;

ON_RESET {
    dirtyRoots.clear();
    rebuildDepth = 0;
}

template <class T>
T* EnabledOn(const SceneItem& item) {
    T* component = item.GetComponent<T>().Get();
    return component && component->IsEnabled() ? component : nullptr;
}

/// The outermost element whose layout depends on this one.
Transform& LayoutRootOf(Transform& element) {
    Transform* root = &element;
    // Climbs only through direct parents with an enabled group; the first parent without one ends
    // the chain.
    while (root->Parent() && EnabledOn<LayoutGroup>(*root->Parent())) {
        root = root->Parent().Get();
    }
    return *root;
}

void RebuildAlong(Transform& element, Axis axis) {
    if (Is<RectTransform>(element)) {
        // The order matters: the fitter settles the element's own size, the group divides that
        // size among the children, and only then do the children lay out their own content in it.
        if (SizeFitter* fitter = EnabledOn<SizeFitter>(element)) {
            fitter->Fit(axis);
        }
        if (LayoutGroup* group = EnabledOn<LayoutGroup>(element)) {
            group->Arrange(axis);
        }
    }
    for (int i = 0; i < element.ChildCount(); ++i) {
        if (element.Child(i).GetSceneObject().IsActiveSelf()) {
            RebuildAlong(element.Child(i), axis);
        }
    }
}

bool LiesBelowAnother(const Transform& root, const std::vector<Handle<Transform>>& roots) {
    return std::ranges::any_of(
        roots, [&](const Handle<Transform>& other) { return other && other != &root && root.IsChildOf(*other); });
}

std::optional<LayoutSize> MeasureSources(const RectTransform& rect, Axis axis) {
    std::optional<LayoutSize> size;
    int priority = 0;
    for (const Ref<Component>& component : rect.GetSceneObject().Components()) {
        ILayoutSource* source = Cast<ILayoutSource>(component.Get());
        // Sources that can't win are skipped without being measured; on equal priority the first
        // one stays. A source without an answer leaves the place to lower ones. A line layout (2)
        // thus beats a label (1), which beats an image (0).
        if (!source || !component->IsEnabled() || (size && source->LayoutPriority() <= priority)) {
            continue;
        }
        if (const std::optional<LayoutSize> measured = source->Measure(axis)) {
            size = measured;
            priority = source->LayoutPriority();
        }
    }
    return size;
}

}

void Layout::MarkDirty(const SceneItem& item) {
    Transform& root = LayoutRootOf(item.GetTransform());
    // With neither a group nor a fitter on the root there is nothing to rebuild, and the mark is
    // dropped.
    const bool laysOut = EnabledOn<LayoutGroup>(root) || EnabledOn<SizeFitter>(root);
    const Handle<Transform> handle = root;
    if (laysOut && root.GetSceneObject().IsActiveInHierarchy() && std::ranges::count(dirtyRoots, handle) == 0) {
        dirtyRoots.push_back(handle);
    }
}

void Layout::MarkResized(const SceneItem& item) {
    if (rebuildDepth == 0) {
        MarkDirty(item);
    }
}

void Layout::Rebuild(const SceneItem& item) {
    ++rebuildDepth;
    Guard([&] {
        // The whole tree gets its widths before any height, since wrapped text can tell its height
        // only at its final width.
        RebuildAlong(item.GetTransform(), Axis::Horizontal);
        RebuildAlong(item.GetTransform(), Axis::Vertical);
    });
    --rebuildDepth;
}

void Layout::RebuildAll() {
    for (int round = 0; round < MostRounds && rebuildDepth == 0 && !dirtyRoots.empty(); ++round) {
        // Emptying the queue first lets marks made during this round collect for the next one.
        const std::vector<Handle<Transform>> roots = std::exchange(dirtyRoots, {});
        for (const Handle<Transform>& root : roots) {
            // A root below another queued root is left out, because the walk from the upper one
            // reaches it.
            if (root && root->GetSceneObject().IsActiveInHierarchy() && !LiesBelowAnother(*root, roots)) {
                Rebuild(*root);
            }
        }
    }
}

LayoutSize Layout::MeasureContent(const RectTransform& rect, Axis axis) {
    const std::optional<LayoutSize> measured = MeasureSources(rect, axis);
    if (const LayoutElement* element = EnabledOn<LayoutElement>(rect)) {
        return element->Overrule(measured, axis);
    }
    // Weight 1 lets an object without content take up spare room.
    return measured.value_or(LayoutSize{.Flexible = 1});
}

}

/*
 * Both functions gather the drawable parts of an object's subtree through one filter and then
 * write a single sorting property on each part found.
 */
#include "core/extensions/SceneObjectExtensions.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"

namespace game::SceneObjectExtensions {
namespace {

std::vector<Handle<Drawable>> FindSortedParts(const SceneItem& go) {
    std::vector<Handle<Drawable>> parts = go.GetComponentsInChildren<Drawable>(Inactive::Include);
    // A Drawable of another type keeps its sorting, since the callers change whatever stays in
    // this list.
    std::erase_if(parts, [](const Handle<Drawable>& part) {
        return !Is<Canvas>(part) && !Is<SpriteRenderer>(part) && !Is<ParticleSystem>(part);
    });
    return parts;
}

}

void UpdateSortingLayer(SceneItem& go, std::string_view sortingLayerName) {
    const SortingLayer layer{std::string(sortingLayerName)};
    for (const Handle<Drawable>& part : FindSortedParts(go)) {
        part->SortingLayer = layer;
    }
}

void UpdateSortingOrder(SceneItem& go, int order) {
    for (const Handle<Drawable>& part : FindSortedParts(go)) {
        part->SortingOrder = order;
    }
}

}

/*
 * Finds hits by following the order of drawing: the canvases that can be hit are ranked from back
 * to front, each is walked with the same group and canvas rules as in painting, and the list is
 * reversed at the end. The first result is therefore the topmost. Canvases that stand alone start
 * a walk of their own, while other nested ones are reached through the canvas around them.
 */
#include "engine/ui/CanvasRaycaster.h"

#include "engine/camera/Camera.h"
#include "engine/math/Math.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasNode.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <tuple>

namespace engine {

namespace {

/// One screen point on its way through one canvas.
struct Probe {
    Vector2 Point;
    Handle<engine::Camera> Camera;
};

bool HitsGraphic(const Transform& element, const Probe& probe) {
    // One hit is enough, so an object with several graphics appears once in the results.
    return std::ranges::any_of(element.GetSceneObject().Components(), [&](const Ref<Component>& component) {
        const Graphic* graphic = Cast<Graphic>(component.Get());
        return graphic && graphic->IsEnabled() && graphic->CatchesPointer() &&
               graphic->HitTest(probe.Point, probe.Camera);
    });
}

/// Appends the hits in drawing order.
void Search(const Transform& element, const CanvasNode& node, GroupState outer, const Probe& probe,
            std::vector<RaycastResult>& hits) {
    const GroupState groups = outer.With(node.Group);
    if (node.HasGraphic && groups.BlocksRaycasts && HitsGraphic(element, probe)) {
        hits.push_back({element.GetSceneObject(), probe.Camera});
    }
    // This limits only the children; the element's own graphic has been tested already. Both kinds
    // of mask count with their rectangle here, not with the painted shape.
    if (node.LimitsChildren() &&
        !CanvasSpace::ContainsScreenPoint(element.GetRectTransform(), probe.Point, probe.Camera)) {
        return;
    }
    for (const Transform* child : element.Children()) {
        if (!child->GetSceneObject().IsActiveSelf()) {
            continue;
        }
        const CanvasNode childNode(*child);
        // A nested canvas that takes no input shuts out its whole branch, including canvases
        // inside it that do not stand alone.
        if (childNode.BelongsToOuterCanvas() && (!childNode.Canvas || childNode.Canvas->TakesInput())) {
            Search(*child, childNode, groups, probe, hits);
        }
    }
}

auto DrawingRank(const Canvas* canvas) {
    const Handle<Camera> camera = canvas->EventCamera();
    // Without a camera the canvas is an overlay, and infinity ranks it after every camera of
    // finite depth.
    const float pass = camera ? camera->Depth : Math::Infinity;
    const float depth = camera && canvas->Mode() == CanvasMode::World ? canvas->SortDepth(camera->SortAxis) : 0;
    // Compared from left to right. The depth is negated, so of two world canvases with sort depths
    // 10 and 3 the first ranks as -10, comes earlier and ends up behind the other in the results.
    return std::tuple(pass, canvas->SortingLayer.Value(), canvas->SortingOrder, -depth);
}

bool CanBeHit(const Canvas& canvas) {
    if (!canvas.TakesInput() || !canvas.StandsAlone()) {
        return false;
    }
    const Handle<Camera> camera = canvas.EventCamera();
    // What a camera renders into a texture is not on the screen at this point. A world canvas
    // without a camera is not seen at all, while any other canvas without one is an overlay.
    return camera ? !camera->TargetTexture && canvas.IsSeenBy(*camera) : canvas.Mode() != CanvasMode::World;
}

}

void CanvasRaycaster::FindHits(Vector2 screenPoint, std::vector<RaycastResult>& results) {
    std::vector<const Canvas*> canvases;
    for (const Canvas* canvas : Canvas::All()) {
        if (CanBeHit(*canvas)) {
            canvases.push_back(canvas);
        }
    }
    // Equal ranks keep the order of enabling, so after the reversal the canvas enabled last comes
    // first.
    std::ranges::stable_sort(canvases, {}, DrawingRank);

    results.clear();
    for (const Canvas* canvas : canvases) {
        const Transform& root = canvas->GetTransform();
        Search(root, CanvasNode(root), GroupState::Above(root), {screenPoint, canvas->EventCamera()}, results);
    }
    std::ranges::reverse(results);
}

}

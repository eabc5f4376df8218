/*
 * Pairs a point for the camera with a point for the arrow and reads each one's position on
 * request. The factory methods settle which transforms are used, and ForUnit also measures the
 * unit's sprites to lift the arrow. Reading a position may refresh the stored point, which is why
 * the getters are not const.
 */
#include "modes/virus_lab/quests/focus/VirusLabFocusTarget.h"

#include "battle/units/UnitTransform.h"
#include "battle/units/UnitView.h"
#include "battle/units/unit/Unit.h"
#include "engine/render/SpriteRenderer.h"

#include <limits>

namespace game {

VirusLabFocusTarget::VirusLabFocusTarget(VirusLabFocusPoint cameraPoint, VirusLabFocusPoint arrowPoint)
    : CameraPoint(cameraPoint), ArrowPoint(arrowPoint) {}

VirusLabFocusTarget::VirusLabFocusTarget(const Handle<Transform>& transform)
    : CameraPoint(transform, 0), ArrowPoint(transform, 0) {}

// The arrow falls back to the finished CameraPoint, so CameraPoint has to stay declared before
// ArrowPoint: members are initialized in the order of their declaration.
VirusLabFocusTarget::VirusLabFocusTarget(const Handle<Transform>& transform, const Handle<Transform>& arrowTransform)
    : CameraPoint(transform, 0), ArrowPoint(arrowTransform ? VirusLabFocusPoint(arrowTransform, 0) : CameraPoint) {}

VirusLabFocusTarget VirusLabFocusTarget::ForObject(const Handle<Transform>& root,
                                                   const Handle<Transform>& focusTransform,
                                                   const Handle<Transform>& arrowTransform) {
    return VirusLabFocusTarget(focusTransform ? focusTransform : root, arrowTransform);
}

VirusLabFocusTarget VirusLabFocusTarget::ForUnit(const Unit& unit) {
    const Handle<UnitView>& view = unit.Transform->View;
    // Without a view there is no transform to follow, so both points are fixed at the unit's
    // present position and do not move with it.
    if (!view) {
        const Vector2 position = unit.Transform->Position;
        const VirusLabFocusPoint point(Vector3{position.X, position.Y, 0}, 0);
        return {point, point};
    }
    // The start value is lowest() because min() is a tiny positive float, which would win over
    // sprites whose top lies below zero.
    float top = std::numeric_limits<float>::lowest();
    bool found = false;
    for (const Handle<SpriteRenderer>& renderer : view->GetComponentsInChildren<SpriteRenderer>()) {
        top = std::max(top, renderer->WorldBounds().Max().Y);
        found = true;
    }
    // A sprite top at 5.5 over a unit at Y 4 gives an offset of 1.5. A view without sprites gives
    // 0 instead of a huge negative number.
    const float offset = found ? top - unit.Transform->Position.Y : 0;
    const Handle<Transform> viewTransform(view->GetTransform());
    return {VirusLabFocusPoint(viewTransform, 0), VirusLabFocusPoint(viewTransform, offset)};
}

Vector3 VirusLabFocusTarget::GetCameraPosition() {
    return CameraPoint.GetPosition();
}

Vector3 VirusLabFocusTarget::GetArrowPosition() {
    return ArrowPoint.GetPosition();
}

}

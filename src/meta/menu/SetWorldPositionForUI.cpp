/*
 * Turns a world point into a place on the canvas: through the main camera to the screen, then into
 * the space of the element's parent, on each set and again each late frame.
 */
#include "meta/menu/SetWorldPositionForUI.h"

#include "engine/camera/Camera.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasSpace.h"

namespace game {

DESCRIBE(SetWorldPositionForUI, Component) {}

void SetWorldPositionForUI::SetWorldPosition(Vector3 worldPosition) {
    _worldPosition = worldPosition;
    Place();
}

void SetWorldPositionForUI::EachLateFrame() {
    Place();
}

void SetWorldPositionForUI::Place() {
    const Handle<Camera> camera = Camera::Main();
    const Handle<RectTransform> rect = Cast<RectTransform>(&GetTransform());
    const Handle<Transform> parent = GetTransform().Parent();
    if (!camera || !rect || !parent) {
        return;
    }
    const Vector3 screen = camera->WorldToScreenPoint(_worldPosition);
    const std::optional<Vector2> local = CanvasSpace::ScreenToLocal(*parent, screen.XY());
    // Without a point in the parent's space the element stays where it last stood.
    if (local) {
        rect->SetLocalPosition2D(*local);
    }
}

}

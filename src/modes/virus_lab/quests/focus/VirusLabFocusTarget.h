#pragma once

#include "modes/virus_lab/quests/focus/VirusLabFocusPoint.h"

namespace game {

class Unit;

/// Where the camera looks and where the pointing arrow hangs. An empty one has both at the origin.
class VirusLabFocusTarget {
public:
    VirusLabFocusPoint CameraPoint;
    VirusLabFocusPoint ArrowPoint;

    VirusLabFocusTarget() = default;
    VirusLabFocusTarget(VirusLabFocusPoint cameraPoint, VirusLabFocusPoint arrowPoint);
    explicit VirusLabFocusTarget(const Handle<Transform>& transform);
    /// Without an arrow transform the arrow goes where the camera looks.
    VirusLabFocusTarget(const Handle<Transform>& transform, const Handle<Transform>& arrowTransform);

    /// The object's own transform unless a camera anchor is set.
    static VirusLabFocusTarget ForObject(const Handle<Transform>& root, const Handle<Transform>& focusTransform,
                                         const Handle<Transform>& arrowTransform);
    /// The arrow hangs just above the unit's sprites and follows it.
    static VirusLabFocusTarget ForUnit(const Unit& unit);

    Vector3 GetCameraPosition();
    Vector3 GetArrowPosition();
};

}

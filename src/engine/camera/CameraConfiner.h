#pragma once

#include "engine/camera/VirtualCamera.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {

class Collider;

/// Keeps the view of the virtual camera on its object inside a collider's outline. Along an axis on which the view is
/// the larger of the two, it is centred.
class CameraConfiner final : public Component {
public:
    Handle<Collider> BoundingShape;

    /// Needed after the shape's outline changed or moved.
    void InvalidateCache();
    /// The nearest position from which the shot stays inside.
    Vector3 Confine(const CameraShot& shot);

private:
    Handle<Collider> _cachedShape;
    std::vector<std::vector<Vector2>> _outlines;
};

}

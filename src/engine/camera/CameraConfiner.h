#pragma once

#include "engine/camera/VirtualCamera.h"
#include "engine/math/Rect.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <optional>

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
    /// The answer to the last shot, which a camera at rest asks again every frame.
    struct Confined {
        CameraShot Shot;
        std::uint32_t ShapeVersion = 0;
        Vector3 Position;
    };

    Vector3 ConfineAnew(const CameraShot& shot) const;
    Vector2 PushCornersIn(Vector2 center, Vector2 halfView) const;

    Handle<Collider> _cachedShape;
    Rect _box;
    std::optional<Confined> _last;
};

}

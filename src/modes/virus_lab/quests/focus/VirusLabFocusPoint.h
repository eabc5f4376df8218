#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Handle.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Transform.h"

namespace game {

/// Where the camera or the arrow should go: a transform followed while it lives, or a fixed position, raised by an
/// offset along the vertical.
class VirusLabFocusPoint {
public:
    Handle<Transform> Transform;
    Vector3 Position;  ///< The last place the transform was seen.
    float Offset = 0;

    VirusLabFocusPoint() = default;
    VirusLabFocusPoint(Handle<engine::Transform> transform, float offset);
    VirusLabFocusPoint(Vector3 position, float offset);

    /// A destroyed transform keeps pointing at its last place.
    Vector3 GetPosition();
};

}

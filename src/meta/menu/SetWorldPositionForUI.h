#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace game {

/// Keeps its UI element over a point of the world as the main camera moves: the element's pivot stands where the
/// point shows on the screen.
class SetWorldPositionForUI final : public Component {
public:
    /// Placed there at once, and kept there.
    void SetWorldPosition(Vector3 worldPosition);

private:
    void EachLateFrame() override;
    void Place();

    Vector3 _worldPosition;
};

}

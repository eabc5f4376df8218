#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace game {

/// Shows the shapes of a unit's body outside a battle. The circles are 1 across, the capsule 1 by 2.
class UnitRigitbodyPreview final : public Component {
public:
    Handle<Transform> Capsule;
    Handle<Transform> Circle;
    Handle<Transform> TouchCircle;

    void SetSize(float size, Vector2 colliderOffset, Vector2 hitTriggerOffset, Vector2 hitTriggerSize, float touchSize);

    /// Shows the solid circle alone.
    void SetSize(float size, Vector2 colliderOffset);
};

}

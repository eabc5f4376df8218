#pragma once

#include "engine/scene/Component.h"

namespace engine {
class CompositeCollider;
}

namespace game {

/// Marks the outline that the battle's camera stays inside.
class BattleCameraBounds final : public Component {
public:
    /// The one on its own object.
    Handle<CompositeCollider> Collider();

private:
    Handle<CompositeCollider> _collider;
};

}

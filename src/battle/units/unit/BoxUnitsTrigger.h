#pragma once

#include "battle/units/unit/MonoUnitsTrigger.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {
class BoxCollider;
}

namespace game {

/// A units trigger in the shape of a box.
class BoxUnitsTrigger final : public MonoUnitsTrigger {
public:
    Handle<BoxCollider> Collider;  ///< By default the one on the same object.

    /// Zero without a collider.
    Vector2 GetSize() const;
    void SetSize(Vector2 size);

    void WhenTriggerEntered(engine::Collider& other) override;
    void WhenTriggerExited(engine::Collider& other) override;

private:
    void WhenCreated() override;
};

}

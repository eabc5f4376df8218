#pragma once

#include "battle/units/unit/MonoUnitsTrigger.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {
class CircleCollider;
}

namespace game {

/// A units trigger in the shape of a circle.
class CirlceUnitsTrigger final : public MonoUnitsTrigger {
public:
    Handle<CircleCollider> Collider;  ///< By default the one on the same object.

    /// The radius; 0 without a collider.
    float GetRange() const;
    void SetRange(float range);

    void WhenTriggerEntered(engine::Collider& other) override;
    void WhenTriggerExited(engine::Collider& other) override;

private:
    void WhenCreated() override;
};

}

#pragma once

#include "engine/physics/Contacts.h"
#include "engine/scene/Component.h"

namespace game {

class DirectProjectile;

/// Hands the solid contacts of a further collider to its projectile.
class DirectProjectileExtraCollider final : public Component, public ICollisionListener {
public:
    Handle<DirectProjectile> Projectile;  ///< Optional.

    void WhenCollisionEntered(const Collision& collision) override;
};

/// Hands the entries into a further trigger to its projectile.
class DirectProjectileExtraTrigger final : public Component, public ITriggerListener {
public:
    Handle<DirectProjectile> Projectile;  ///< Optional.

    void WhenTriggerEntered(Collider& other) override;
};

/// Lifts a projectile's view in an arc that comes down as the lifetime ends. The projectile itself flies straight.
class DirectProjectileBallisticViewMovement final : public Component {
public:
    Handle<DirectProjectile> Projectile;  ///< By default the one above it.
    float FlyTime = 0.0f;                 ///< Seconds left.
    float VY = 0.0f;
    float Y = 0.0f;

private:
    void WhenEnabled() override;
    void EachFixedStep() override;
    void SetHeight(float height);

    bool _isThrown = false;
};

}

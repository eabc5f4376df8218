/*
 * Components that sit around a projectile: two pass physics contacts on to it, and the third
 * raises and lowers a view in local space. The forwarders do nothing without a projectile. The arc
 * reads the lifetime once, in the first fixed step after it is enabled, and from then on runs on
 * its own gravity.
 */
#include "battle/units/projectiles/DirectProjectileExtras.h"

#include "battle/runtime/core/ProfMarkers.h"
#include "battle/units/projectiles/DirectProjectile.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace game {

namespace {

constexpr float Gravity = 9.8f;

}

DESCRIBE(DirectProjectileExtraCollider, Component) {
    FIELD(Projectile).Optional();
    type.Shorthand("Projectile");
}

DESCRIBE(DirectProjectileExtraTrigger, Component) {
    FIELD(Projectile).Optional();
    type.Shorthand("Projectile");
}

DESCRIBE(DirectProjectileBallisticViewMovement, Component) {
    FIELD(Projectile).Optional();
}

void DirectProjectileExtraCollider::WhenCollisionEntered(const Collision& collision) {
    const auto scope = Prof::Start(ProfMarkersPhysicsCallbacks::DirectProjectileExtra_Collision);
    if (Projectile) {
        Projectile->WhenCollisionEntered(collision);
    }
}

void DirectProjectileExtraTrigger::WhenTriggerEntered(Collider& other) {
    const auto scope = Prof::Start(ProfMarkersPhysicsCallbacks::DirectProjectileExtra_Trigger);
    if (Projectile) {
        Projectile->WhenTriggerEntered(other);
    }
}

void DirectProjectileBallisticViewMovement::WhenEnabled() {
    if (!Projectile) {
        Projectile = GetComponentInParent<DirectProjectile>();
    }
    // The lifetime is not known before the launch, so the arc begins in the first step.
    _isThrown = false;
    SetHeight(0.0f);
}

void DirectProjectileBallisticViewMovement::EachFixedStep() {
    if (!_isThrown) {
        _isThrown = true;
        FlyTime = Projectile->LifeTime;
        // Rise and fall each take half the lifetime. For 2 s the view starts at 9.8 upwards, stops
        // rising after 1 s and is back near 0 at the end.
        VY = FlyTime * Gravity * 0.5f;
    }
    const float time = Time::Delta();
    // Nothing else stops the fall, so this limit holds the view at 0 if steps go on after landing.
    SetHeight(std::max(0.0f, Y + time * VY));
    VY -= time * Gravity;
    FlyTime -= time;
}

void DirectProjectileBallisticViewMovement::SetHeight(float height) {
    Y = height;
    GetTransform().SetLocalPosition2D({GetTransform().LocalPosition().X, height});
}

}

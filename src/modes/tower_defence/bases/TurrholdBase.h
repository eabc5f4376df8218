#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Event.h"
#include "engine/physics/Contacts.h"
#include "engine/scene/Component.h"

namespace engine {
class CircleCollider;
}

namespace game {

class TurrholdBaseHealthUI;

/// What the player defends in the tower-defence event. Enemies that reach it die on the spot and take their damage
/// off its health; when any base falls, the fight is lost. Its health is set whole before and after every fight.
class TurrholdBase final : public Component, public ITriggerListener {
public:
    Handle<engine::CircleCollider> CircleCollider;  ///< The contact area; found by Initialize.
    Handle<TurrholdBaseHealthUI> BaseHealthUI;      ///< Optional.
    float MaxHealth = 0.0f;
    float CurrentHealth = 0.0f;        ///< Between 0 and MaxHealth.
    Event<float> OnHealthChanged;      ///< The health as a share of MaxHealth; 1 after a reset.
    Event<TurrholdBase&> OnDestroyed;  ///< Once, when the health reaches 0.

    bool IsAlive() const { return CurrentHealth > 0.0f; }
    /// The x and y of its world position.
    Vector2 Position() const;
    float ColliderRadius() const;

    /// Called by the scene runtime when the scene is prepared.
    void Initialize(float maxHealth);
    void ResetHealth();
    /// Ignored once the base has fallen.
    void TakeDamage(float damage);

    /// Only while the mode's crowd physics is off; with it on, the collider is disabled.
    void WhenTriggerEntered(Collider& other) override;

protected:
    void WhenStarted() override;
};

}

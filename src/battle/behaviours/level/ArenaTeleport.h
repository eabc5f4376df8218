#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Collider;
class SceneObject;
}

namespace game {

class Hero;
class OnTriggerEnter2DDelegate;

/// A pad that sends the hero to another arena, or to another pad of the same one. Times are seconds.
class ArenaTeleport final : public Component {
public:
    int Priority = 0;    ///< A hero who arrives in an arena lands on its highest.
    std::string Inside;  ///< The name of the pad to jump to; empty: another arena.
    int ToArena = 0;     ///< -1 picks one at random.
    int Charges = -1;    ///< Negative: it never runs out.
    float ChargeTime = 0.0f;
    Handle<SceneObject> Activated;  ///< Shown while it is usable.
    Handle<SceneObject> Deactived;
    float TeleportDelay = 0.0f;
    Handle<SceneObject> TeleportFx;
    float TeleportFxTime = 0.0f;
    Handle<OnTriggerEnter2DDelegate> Trigger;

    bool IsInside() const { return !Inside.empty(); }
    /// Shows the effect of an arrival.
    void CompleteTeleport();

private:
    void WhenCreated() override;

    void HandleEnter(Collider& other);
    void DisableTeleportFx();
    void DoTeleport();
    void JumpInside();
    void Activate();

    Handle<Hero> _traveller;  ///< Held still until the jump.
};

}

#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "modes/virus_lab/quests/focus/IVirusLabFocusSource.h"

namespace engine {
class Collider;
}

namespace game {

class IUnitAction;
class OnTriggerEnterExit2DDelegate;

/// The hero's base: while the hero stands in its trigger, carried cash is deposited and health regenerates.
class VirusLabBaseZone final : public Component, public IVirusLabFocusSource {
public:
    Handle<OnTriggerEnterExit2DDelegate> Trigger;
    Ref<IUnitAction> DepositAction;  ///< Optional: applied to the hero after each deposit.
    Handle<Transform> FocusTarget;   ///< Optional.
    Handle<Transform> ArrowTarget;   ///< Optional.
    float Radius = 0.0f;             ///< In the world; computed when the zone is created.

    Vector2 Position() const;
    VirusLabFocusTarget GetFocusTarget() const override;

protected:
    void WhenCreated() override;
    void WhenDestroyed() override;

private:
    void OnEnter();
    void OnExit();
};

}

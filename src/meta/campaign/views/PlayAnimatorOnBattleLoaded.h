#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {

class Animator;

}

namespace game {

/// Holds an animation still while the game loads the battle, plays it once the battle has loaded, and takes its
/// object away a little later.
class PlayAnimatorOnBattleLoaded final : public Component {
public:
    Handle<engine::Animator> Animator;
    /// Seconds of real time from the start of the animation to the end of its object.
    float DestroyDelay = 0.0f;

    void Play();

private:
    bool _subscribed = false;

    Routine DestroyLater();
    void Unsubscribe();

    void WhenCreated() override;
    void WhenDestroyed() override;
};

}

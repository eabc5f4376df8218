#pragma once

#include "engine/object/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

namespace game {

/// Turns the events of a figure's clips into those of its charge. It sits on the animator's object.
class UnitAnimationEvents final : public Component {
public:
    Event<> OnDoCharge;
    Event<float> OnStartFinishingCharge;  ///< With the length of the animator's state, in seconds.
    Event<> OnFinishCharge;
    Handle<engine::Animator> Animator;

    /// For clips to call.
    void DoCharge();
    void StartFinishingCharge();
    void FinishCharge();

private:
    void WhenCreated() override;
};

}

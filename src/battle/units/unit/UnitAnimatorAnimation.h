#pragma once

#include "core/components/display/IPauseableAnimation.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

namespace game {

/// Ties a figure's animator to the physics step, and lets its view pause it.
class UnitAnimatorAnimation final : public Component, public IPauseableAnimation {
public:
    Handle<engine::Animator> Animator;  ///< By default the one on the same object.

    bool IsPaused() const;
    void Pause() override;
    void Resume() override;

private:
    void WhenCreated() override;

    float _prevSpeed = 0.0f;
};

}

#pragma once

#include "engine/scene/Component.h"

namespace engine {

class ParticleSystem;
class TrailRenderer;

}

namespace game {

/// Empties a trail each time it is enabled.
class ClearTrailRendererOnEnable final : public Component {
public:
    Handle<engine::TrailRenderer> TrailRenderer;

private:
    void WhenEnabled() override;
};

/// Restarts the animator on its object each time it is enabled.
class RebindAnimator final : public Component {
private:
    void WhenEnabled() override;
};

/// Stops and clears the particle systems at and below its object some time after each enabling.
class StopParticlesAfterDelay final : public Component {
public:
    float Delay = 0.0f;  ///< Seconds of scaled time.

    void Stop();

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    std::vector<Handle<ParticleSystem>> _systems;
};

}

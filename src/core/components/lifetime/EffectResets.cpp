/*
 * Clears what trails, animators and particle systems carry over from earlier use. The trail and
 * the animator are reset at once on enabling, while the particles wait for a timer that enabling
 * starts and disabling cancels.
 */
#include "core/components/lifetime/EffectResets.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

namespace game {

DESCRIBE(ClearTrailRendererOnEnable, Component) {
    FIELD(TrailRenderer);
}

DESCRIBE(RebindAnimator, Component) {}

DESCRIBE(StopParticlesAfterDelay, Component) {
    FIELD(Delay);
    METHOD(Stop);
    type.Shorthand("Delay");
}

void ClearTrailRendererOnEnable::WhenEnabled() {
    if (TrailRenderer) {
        TrailRenderer->Clear();
    }
}

void RebindAnimator::WhenEnabled() {
    if (const auto animator = GetComponent<Animator>()) {
        animator->Rebind();
    }
}

void StopParticlesAfterDelay::Stop() {
    for (const Handle<ParticleSystem>& system : _systems) {
        // A system may have been destroyed since WhenCreated took the list.
        if (system) {
            system->Stop();
            system->Clear();
        }
    }
}

void StopParticlesAfterDelay::WhenCreated() {
    _systems = GetComponentsInChildren<ParticleSystem>(Inactive::Include);
}

void StopParticlesAfterDelay::WhenEnabled() {
    // Drops a call that still waits, so that no two are pending and the delay counts from the
    // latest enabling.
    CancelCall(&StopParticlesAfterDelay::Stop);
    CallAfter(Delay, &StopParticlesAfterDelay::Stop);
}

void StopParticlesAfterDelay::WhenDisabled() {
    // With Delay 2, disabling after 1 second and enabling again puts the stop 2 seconds after the
    // second enabling.
    CancelCall(&StopParticlesAfterDelay::Stop);
}

}

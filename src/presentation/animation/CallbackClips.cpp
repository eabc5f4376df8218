/*
 * Implements the instant actions that a timeline can trigger. CallbackPreset puts a callback on
 * the sequence for each target and calls Act when it fires. The target may be gone by then, so the
 * actions that use it check it first and do nothing without it.
 */
#include "presentation/animation/CallbackClips.h"

#include "engine/audio/AudioClip.h"
#include "engine/reflect/Describe.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "presentation/animation/AnimationPlayer.h"
#include "presentation/audio/Sounds.h"

namespace game {

DESCRIBE(StopAllParticles, CallbackPreset) {}

void StopAllParticles::Act(Handle<SceneObject> target) {
    if (!target) {
        return;
    }
    for (const Handle<ParticleSystem>& particles : target->GetComponentsInChildren<ParticleSystem>()) {
        // The search above already yields the systems further down, so each one is stopped alone.
        particles->Stop(WithChildren::No);
    }
}

DESCRIBE(ActivateObject, CallbackPreset) {
    FIELD(Activate);
}

void ActivateObject::Act(Handle<SceneObject> target) {
    if (target) {
        target->SetActive(Activate);
    }
}

DESCRIBE(PlayAnimation, CallbackPreset) {
    FIELD(Animation);
}

void PlayAnimation::Act(Handle<SceneObject> target) {
    // A missing target and a target without a player both end up as an empty handle here.
    if (const Handle<AnimationPlayer> player = target ? target->GetComponent<AnimationPlayer>() : nullptr) {
        player->PlayAnimation(Animation);
    }
}

DESCRIBE(ActivateComponent, CallbackPreset) {
    FIELD(Component).Optional();
    FIELD(Activate);
}

// Ignores the target and acts on the component set in content. The clip still fires once per
// target, so three targets repeat the call three times.
void ActivateComponent::Act(Handle<SceneObject>) {
    if (Component) {
        Component->SetEnabled(Activate);
    }
}

DESCRIBE(EventCallback, CallbackPreset) {
    FIELD(Callback);
}

// Also runs once per target, so a clip whose binding finds nothing never invokes the list.
void EventCallback::Act(Handle<SceneObject>) {
    Callback.Invoke();
}

DESCRIBE(CanvasGroupInteractable, CallbackPreset) {
    FIELD(Interactable);
}

void CanvasGroupInteractable::Act(Handle<SceneObject> target) {
    if (const Handle<CanvasGroup> group = target ? target->GetComponent<CanvasGroup>() : nullptr) {
        group->SetInteractable(Interactable);
    }
}

DESCRIBE(PlaySound, CallbackPreset) {
    FIELD(Audio);
    FIELD(Channel);
    FIELD(Delay);
    FIELD(Volume);
    FIELD(Type);
}

// Public, so a sound can also be played without a timeline.
void PlaySound::Play() const {
    Sounds::Play(Audio, Channel, Delay, Volume, Type, 1.0f);
}

void PlaySound::Act(Handle<SceneObject>) {
    Play();
}

}

#include "presentation/animation/CallbackClips.h"

#include "engine/audio/AudioClip.h"
#include "engine/reflect/Describe.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "presentation/animation/AnimationPlayer.h"
#include "presentation/audio/Sounds.h"

namespace game {

DESCRIBE(StopAllParticles, CallbackPreset) {}

void StopAllParticles::Act(SceneObject& target) {
    for (const Handle<ParticleSystem>& particles : target.GetComponentsInChildren<ParticleSystem>()) {
        particles->Stop(WithChildren::No);
    }
}

DESCRIBE(ActivateObject, CallbackPreset) {
    FIELD(Activate);
}

void ActivateObject::Act(SceneObject& target) {
    target.SetActive(Activate);
}

DESCRIBE(PlayAnimation, CallbackPreset) {
    FIELD(Animation);
}

void PlayAnimation::Act(SceneObject& target) {
    if (const Handle<AnimationPlayer> player = target.GetComponent<AnimationPlayer>()) {
        player->PlayAnimation(Animation);
    }
}

DESCRIBE(ActivateComponent, CallbackPreset) {
    FIELD(Component).Optional();
    FIELD(Activate);
}

void ActivateComponent::Act(SceneObject&) {
    if (Component) {
        Component->SetEnabled(Activate);
    }
}

DESCRIBE(EventCallback, CallbackPreset) {
    FIELD(Callback);
}

void EventCallback::Act(SceneObject&) {
    Callback.Invoke();
}

DESCRIBE(CanvasGroupInteractable, CallbackPreset) {
    FIELD(Interactable);
}

void CanvasGroupInteractable::Act(SceneObject& target) {
    if (const Handle<CanvasGroup> group = target.GetComponent<CanvasGroup>()) {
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

void PlaySound::Play() const {
    Sounds::Play(Audio, Channel, Delay, Volume, Type, 1.0f);
}

void PlaySound::Act(SceneObject&) {
    Play();
}

}

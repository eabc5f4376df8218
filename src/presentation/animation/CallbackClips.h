#pragma once

#include "engine/scene/CallList.h"
#include "presentation/animation/CallbackPreset.h"
#include "presentation/audio/Sound.h"

namespace engine {

class AudioClip;

}

namespace game {

/// Ends the emission of the particle systems on the target and its active children.
class StopAllParticles final : public CallbackPreset {
    void Act(Handle<SceneObject> target) override;
};

/// Switches the target on or off.
class ActivateObject final : public CallbackPreset {
public:
    bool Activate = true;

private:
    void Act(Handle<SceneObject> target) override;
};

/// Plays an animation of the target's own player, if it has one.
class PlayAnimation final : public CallbackPreset {
public:
    std::string Animation = "Default";

private:
    void Act(Handle<SceneObject> target) override;
};

/// Enables or disables a component anywhere.
class ActivateComponent final : public CallbackPreset {
public:
    Handle<engine::Component> Component;
    bool Activate = true;

private:
    void Act(Handle<SceneObject> target) override;
};

/// Calls the methods that content names.
class EventCallback final : public CallbackPreset {
public:
    CallList Callback;

private:
    void Act(Handle<SceneObject> target) override;
};

/// Lets the target's canvas group, if it has one, take input or not.
class CanvasGroupInteractable final : public CallbackPreset {
public:
    bool Interactable = true;

private:
    void Act(Handle<SceneObject> target) override;
};

/// Plays a sound effect.
class PlaySound final : public CallbackPreset {
public:
    Ref<AudioClip> Audio;
    SoundChannel Channel = SoundChannel::Meta;
    float Delay = 0.0f;
    float Volume = 1.0f;
    int Type = 0;  ///< A SoundType.

    void Play() const;

private:
    void Act(Handle<SceneObject> target) override;
};

}

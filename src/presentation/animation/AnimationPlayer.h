#pragma once

#include "presentation/animation/AnimationSequence.h"

namespace game {

/// Holds the named sequences of a scene object and plays them on it; docs/sequences.md gives the format.
class AnimationPlayer : public Component {
public:
    struct AnimationWithName {
        std::string Name = "Default";
        Ref<AnimationSequence> Animation = New<AnimationSequence>();
    };

    bool PlayOnEnable = false;
    std::string EnableAnimation = "Default";
    bool PlayOnAwake = false;
    std::string AwakeAnimation = "Default";
    std::vector<AnimationWithName> Animations = std::vector<AnimationWithName>(1);
    /// Plays presets. It is not among the named sequences, so IsPlaying and StopAllAnimations leave it out.
    const Ref<AnimationSequence> PresetAnimation = New<AnimationSequence>();

    bool IsPlaying() const;
    std::vector<std::string> AnimationsNames() const;
    std::vector<Ref<AnimationSequence>> GetAnimations() const;
    /// Empty for an unknown name.
    Ref<AnimationSequence> GetAnimation(std::string_view name) const;

    /// An unknown name logs an error and gives false.
    bool PlayAnimation(std::string_view name, bool manualOverride = false);
    bool PlayAnimation(const Ref<AnimationSequence>& sequence);
    /// Without bindings, those of the last preset stay.
    bool PlayAnimation(const Ref<TimelinePreset>& preset, const Ref<Bindings>& bindings = {});
    /// Completes them, end actions included.
    void StopAllAnimations();

protected:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDestroyed() override;
};

}

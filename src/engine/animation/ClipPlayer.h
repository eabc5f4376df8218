#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipCursor.h"
#include "engine/scene/Component.h"

namespace engine {

class AnimationPose;

/// Plays one clip at a time from a list, without a state machine. A clip that ends leaves its last pose.
class ClipPlayer final : public Component {
public:
    Ref<AnimationClip> Clip;                            ///< Played when the component is enabled.
    OrderedMap<std::string, Ref<AnimationClip>> Clips;  ///< By the names that Play takes.
    bool Unscaled = false;

    /// Empty when there is none of that name.
    Ref<AnimationClip> GetClip(std::string_view name) const;
    void AddClip(const Ref<AnimationClip>& clip, const std::string& name);

    /// Plays from the start, in place of the clip that is playing. Returns false for an unknown name.
    bool Play(std::string_view name);
    /// The same for a clip that need not be in the list, or have a name.
    void PlayClip(const Ref<AnimationClip>& clip);
    void Stop();
    bool IsPlaying() const { return static_cast<bool>(_playing); }
    bool IsPlaying(std::string_view name) const;

    void CheckContent() const;

private:
    DESCRIBED;

    void WhenEnabled() override;
    void WhenDisabled() override;
    void EachFrame() override;
    void ShowPose();

    OrderedMap<Ref<AnimationClip>, Ref<AnimationPose>> _poses;
    Ref<AnimationClip> _playing;
    ClipCursor _cursor;
};

}

#include "core/extensions/AnimatorExtensions.h"

namespace game::AnimatorExtensions {

bool ContainsParam(Animator& animator, const std::string& paramName) {
    return animator.HasParameter(paramName);
}

void Play(ClipPlayer& animation, const Ref<AnimationClip>& clip) {
    const std::string name(clip->AssetName());
    if (name.empty()) {
        // A clip that was written in place has no name to tell it from the others by.
        animation.PlayClip(clip);
        return;
    }
    if (!animation.GetClip(name)) {
        animation.AddClip(clip, name);
    }
    animation.Play(name);
}

}

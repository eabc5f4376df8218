#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"

namespace game::AnimatorExtensions {

bool ContainsParam(Animator& animator, const std::string& paramName);
/// Plays the player's clip of that name, adding this one under it first if there is none.
void Play(ClipPlayer& animation, const Ref<AnimationClip>& clip);

}

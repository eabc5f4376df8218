#pragma once

#include "engine/animation/StateBehaviour.h"
#include "presentation/audio/Sound.h"

namespace game {

/// Plays an effect whenever the animator enters its state.
class AnimatorStateSound final : public StateBehaviour {
public:
    Ref<AudioClip> Audio;
    SoundChannel Channel = SoundChannel::Meta;
    float Delay = 0.0f;  ///< Real seconds.
    float Volume = 1.0f;

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;
};

}

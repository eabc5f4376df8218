/*
 * Plays a sound on entering an animation state, passing the described fields to Sounds::Play
 * unchanged; the animator, the state and the layer are not used.
 */
#include "battle/units/unit/AnimatorStateSound.h"

#include "engine/audio/AudioClip.h"
#include "engine/reflect/Describe.h"
#include "presentation/audio/Sounds.h"

namespace game {

DESCRIBE(AnimatorStateSound, StateBehaviour) {
    FIELD(Audio);
    FIELD(Channel);
    FIELD(Delay);
    FIELD(Volume);
}

void AnimatorStateSound::OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) {
    Sounds::Play(Audio, Channel, Delay, Volume);
}

}

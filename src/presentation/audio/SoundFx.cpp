/*
 * Plays its clip through Sounds, from a life-cycle callback or by a direct call of PlaySound. Each
 * callback answers to a different mode, so a single mode does not trigger both.
 */
#include "presentation/audio/SoundFx.h"

#include "engine/reflect/Describe.h"
#include "presentation/audio/Sounds.h"

namespace game {

DESCRIBE_ENUM(SoundFx::PlayModeType, None, OnStart, OnEnable);

DESCRIBE(SoundFx, Component) {
    FIELD(Audio).Optional();
    FIELD(Channel);
    FIELD(Delay);
    FIELD(Volume);
    FIELD(Type);
    FIELD(PlayMode);
    METHOD(PlaySound);
    type.Shorthand("Audio");
}

void SoundFx::PlaySound() {
    Sounds::Play(Audio, Channel, Delay, Volume, Type);
}

// Nothing is played here in the modes None and OnEnable.
void SoundFx::WhenStarted() {
    if (PlaysOnStart()) {
        PlaySound();
    }
}

void SoundFx::WhenEnabled() {
    if (PlayMode == PlayModeType::OnEnable) {
        PlaySound();
    }
}

}

/*
 * Asks the music player once, on creation, for its clip from the beginning, with its own fade
 * time.
 */
#include "presentation/audio/MusicPlay.h"

#include "engine/reflect/Describe.h"
#include "presentation/audio/Music.h"

namespace game {

DESCRIBE(MusicPlay, Component) {
    FIELD(AudioClip).Optional();
    FIELD(FadeTime);
    type.Shorthand("AudioClip");
}

void MusicPlay::WhenCreated() {
    Music::PlayMusic(AudioClip, FadeTime, 0.0f);
}

}

/*
 * Passes a script's music and effects on to the audio classes, but only while a battle is active;
 * otherwise a run does nothing and still ends normally. Neither routine waits for the fade, the
 * delay or the sound's end.
 */
#include "battle/behaviours/executors/SoundExecutors.h"

#include "battle/runtime/core/Battle.h"
#include "engine/reflect/Describe.h"
#include "presentation/audio/Music.h"
#include "presentation/audio/Sounds.h"

namespace game {

DESCRIBE(PlayMusicExecutor, ExecutorBase) {
    FIELD(Clip).Optional();
    FIELD(Fade);
    FIELD(StartPosition);
}

DESCRIBE(PlaySoundFxExecutor, ExecutorBase) {
    FIELD(Fx);
    FIELD(Delay);
    FIELD(Volume);
}

Routine PlayMusicExecutor::Activate(Ref<IExecutorContext> context) {
    if (Battle::Active) {
        Music::PlayMusic(Clip, Fade, StartPosition);
    }
    co_return;
}

Routine PlaySoundFxExecutor::Activate(Ref<IExecutorContext> context) {
    if (Battle::Active) {
        Sounds::Play(Fx, SoundChannel::Battle, Delay, Volume);
    }
    co_return;
}

}

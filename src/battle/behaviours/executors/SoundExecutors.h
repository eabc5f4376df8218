#pragma once

#include "battle/behaviours/executors/IExecutor.h"

namespace engine {
class AudioClip;
}

namespace game {

/// Cross-fades to another track. Times are seconds.
class PlayMusicExecutor final : public ExecutorBase {
public:
    Ref<AudioClip> Clip;  ///< None fades the music out.
    float Fade = 0.0f;
    float StartPosition = 0.0f;

    Routine Activate(Ref<IExecutorContext> context) override;
};

/// Plays an effect on the battle's channel.
class PlaySoundFxExecutor final : public ExecutorBase {
public:
    Ref<AudioClip> Fx;
    float Delay = 0.0f;  ///< Real seconds.
    float Volume = 1.0f;

    Routine Activate(Ref<IExecutorContext> context) override;
};

}

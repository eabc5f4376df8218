#pragma once

#include "engine/scene/Component.h"
#include "presentation/audio/Sound.h"

namespace game {

/// Plays an effect when it starts, each time it is enabled, or only on demand.
class SoundFx final : public Component {
public:
    enum class PlayModeType { None = -1, OnStart = 0, OnEnable = 1 };

    Ref<AudioClip> Audio;
    SoundChannel Channel = SoundChannel::Meta;
    float Delay = 0.0f;  ///< Real seconds.
    float Volume = 1.0f;
    int Type = 0;  ///< A SoundType.
    PlayModeType PlayMode = PlayModeType::OnStart;

    void PlaySound();
    bool PlaysOnStart() const { return PlayMode == PlayModeType::OnStart; }

private:
    void WhenStarted() override;
    void WhenEnabled() override;
};

}

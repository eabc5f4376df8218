#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace game {

/// Starts a track when its object is created; without one, it fades the music out.
class MusicPlay final : public Component {
public:
    Ref<engine::AudioClip> AudioClip;
    float FadeTime = 1.0f;

private:
    void WhenCreated() override;
};

}

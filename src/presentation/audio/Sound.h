#pragma once

#include "engine/audio/AudioClip.h"

namespace game {

enum class SoundChannel { Meta = 0, Battle = 1 };

/// Picks an effect's entry of Sounds::VolumeMultiplayers.
enum class SoundType { Main = 0, Independent = 1 };

namespace SoundTypeExtension {

/// The sound types by name, for authoring.
std::vector<std::pair<std::string, int>> GetDropdownList();

}

/// An effect that a configuration describes and code plays. Content may give just the clip's name.
struct Sound {
    Ref<AudioClip> Audio;
    SoundChannel Channel = SoundChannel::Meta;
    float Delay = 0.0f;  ///< Real seconds.
    float Volume = 1.0f;
    int Type = 0;  ///< A SoundType.

    /// Does nothing without a clip.
    void Play() const;
};

}

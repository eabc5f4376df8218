#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays one clip, and any number of one-shots over it. Sound runs on unscaled time, has no position in the world, and
/// stops when the source is disabled. Changes to the fields are heard from the end of the frame.
class AudioSource final : public Component {
public:
    Ref<AudioClip> Clip;  ///< What the next Play plays.
    float Volume = 1.0f;  ///< 0 to 1.
    float Pitch = 1.0f;   ///< Also the speed.
    bool Mute = false;
    bool Loop = false;
    bool PlayOnEnable = false;

    /// Starts Clip from its beginning, also when it is already playing. Does nothing without a clip.
    void Play();
    /// Stops the one-shots too.
    void Stop();
    /// Whether the clip or any one-shot sounds.
    bool IsPlaying() const;

    /// Seconds into the playing clip; 0 when it does not play, and then setting it does nothing.
    float PlayPosition() const { return _main.Seconds; }
    void SetPlayPosition(float seconds);

    /// Follows the source's volume and mute, and keeps the pitch that it began with.
    void PlayOneShot(const Ref<AudioClip>& clip, float volumeScale = 1.0f);

    /// A clip while it sounds.
    struct Playback {
        Ref<AudioClip> Clip;
        float VolumeScale = 1.0f;
        float Pitch = 1.0f;
        bool Loop = false;
        float Seconds = 0.0f;
        int StartFrame = 0;
        AudioDevice::Voice Voice = AudioDevice::Voice::None;
    };

    /// Oldest first.
    const std::vector<Playback>& OneShots() const { return _oneShots; }

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void EachLateFrame() override;

    void Advance(Playback& playback);
    void SendToDevice(Playback& playback) const;

    Playback _main;
    std::vector<Playback> _oneShots;
};

}

/*
 * Keeps the time of each playback itself and lets the device follow. Play only records a playback,
 * which EachLateFrame then advances and sends to the device; a one-shot is sent at once. A
 * Playback without a Clip is over, and one whose Voice is None goes on in silence.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioListener.h"
#include "engine/math/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"

namespace engine {

DESCRIBE(AudioSource, Component) {
    FIELD(Clip).Optional();
    FIELD(Volume);
    FIELD(Pitch);
    FIELD(Mute);
    FIELD(Loop);
    FIELD(PlayOnEnable);
    METHOD(Play);
    METHOD(Stop);
}

namespace {

// The lower limit keeps time moving forward: a pitch of 0 or less plays at 0.05.
float PlayablePitch(float pitch) {
    return Math::Clamp(pitch, 0.05f, 8.0f);
}

}

void AudioSource::Play() {
    if (Clip && IsActiveAndEnabled()) {
        // Comes before the assignment, which overwrites the only record of the old voice.
        AudioDevice::Stop(_main.Voice);
        _main = {.Clip = Clip, .StartFrame = Time::FrameCount()};
    }
}

void AudioSource::Stop() {
    AudioDevice::Stop(_main.Voice);
    _main = {};
    for (const Playback& oneShot : _oneShots) {
        AudioDevice::Stop(oneShot.Voice);
    }
    _oneShots.clear();
}

bool AudioSource::IsPlaying() const {
    return _main.Clip || !_oneShots.empty();
}

void AudioSource::SetPlayPosition(float seconds) {
    if (_main.Clip) {
        // Change cannot move a voice, so this one is given up and the next SendToDevice starts
        // another at the new position.
        AudioDevice::Stop(std::exchange(_main.Voice, AudioDevice::Voice::None));
        _main.Seconds = Math::Clamp(seconds, 0.0f, _main.Clip->Length());
        _main.StartFrame = Time::FrameCount();
    }
}

void AudioSource::PlayOneShot(const Ref<AudioClip>& clip, float volumeScale) {
    if (clip && IsActiveAndEnabled()) {
        _oneShots.push_back({.Clip = clip,
                             .VolumeScale = volumeScale,
                             .Pitch = PlayablePitch(Pitch),
                             .StartFrame = Time::FrameCount()});
        SendToDevice(_oneShots.back());
    }
}

void AudioSource::WhenEnabled() {
    if (PlayOnEnable) {
        Play();
    }
}

void AudioSource::WhenDisabled() {
    Stop();
}

void AudioSource::EachLateFrame() {
    _main.Pitch = PlayablePitch(Pitch);
    _main.Loop = Loop;
    if (_main.Clip) {
        Advance(_main);
    }
    for (Playback& oneShot : _oneShots) {
        Advance(oneShot);
    }
    std::erase_if(_oneShots, [](const Playback& oneShot) { return !oneShot.Clip; });
}

void AudioSource::Advance(Playback& playback) {
    // A playback begun in this frame keeps its start position, as the delta covers time before it
    // began.
    if (!AudioListener::IsPaused() && playback.StartFrame != Time::FrameCount()) {
        playback.Seconds += Time::UnscaledDelta() * playback.Pitch;
    }
    if (playback.Loop) {
        playback.Seconds = Math::Repeat(playback.Seconds, playback.Clip->Length());
    } else if (playback.Seconds >= playback.Clip->Length()) {
        // The device may be slightly behind this clock, so the voice is left to finish instead of
        // being cut off.
        AudioDevice::Release(playback.Voice);
        playback = {};
        return;
    }
    SendToDevice(playback);
}

void AudioSource::SendToDevice(Playback& playback) const {
    // Clamped before the master volume: a Volume of 0.8 with a scale of 2 gives 1, and half of
    // that at a master volume of 0.5. Muting keeps the voice and its position.
    const float gain = Mute ? 0.0f : Math::Clamp01(Volume * playback.VolumeScale) * AudioListener::Volume();
    const AudioDevice::VoiceSettings settings{gain, playback.Pitch, playback.Loop};
    // Tried again each frame until a voice is given. A clip whose samples took half a second
    // therefore joins half a second in, at pitch 1.
    if (playback.Voice == AudioDevice::Voice::None) {
        playback.Voice = AudioDevice::Start(playback.Clip, playback.Seconds, settings);
    } else {
        AudioDevice::Change(playback.Voice, settings);
    }
}

}

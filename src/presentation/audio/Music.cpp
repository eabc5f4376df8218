/*
 * Plays music over two channels that trade places, so that a new track can rise while the old one
 * falls. PlayMusic passes a clip to SwitchTo, which loads it into the other channel at zero volume
 * and starts FadeIn; a null clip leads to Fade and FadeOut instead. One routine handle serves both
 * kinds of fade, so CancelFades has to run before another is started. The volume and the mute
 * switch are written to the preferences and read back on creation.
 */
#include "presentation/audio/Music.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"

namespace game {

DESCRIBE(Music, Component) {
    FIELD(CurrentChannel);
    FIELD(PreviousChannel);
}

Handle<Music> Music::Instance;

ON_RESET {
    Music::Instance = {};
}

void Music::WhenCreated() {
    // Set before SetMute below, which reaches the channels through Instance.
    Instance = this;
    AudioListener::SetPaused(false);
    AudioListener::SetVolume(1.0f);
    CurrentChannel->Play();
    SetMute(Preferences::GetInt(MUTE, 0) != 0);
    SetVolume(Preferences::GetFloat(VOLUME, 1.0f));
}

void Music::WhenAppPaused(bool paused) {
    if (!paused) {
        CurrentChannel->Play();
    }
}

void Music::EachFrame() {
    // Starts a track again once it has ended.
    if (!CurrentChannel->IsPlaying()) {
        CurrentChannel->Play();
    }
}

void Music::PlayMusic(const Ref<AudioClip>& clip, float fadeTime, float startPosition) {
    if (!clip) {
        Fade(fadeTime);
    } else if (Instance) {
        Instance->SwitchTo(clip, fadeTime, startPosition);
    }
}

void Music::Fade(float fadeTime) {
    if (!Instance || !Instance->CurrentChannel || !Instance->CurrentChannel->IsPlaying()) {
        return;
    }
    Instance->CancelFades();
    // The cancelled fade may have left the old track half audible, and FadeOut lowers only the
    // current channel.
    Instance->PreviousChannel->Stop();
    Instance->_switchMusicHandle = Instance->StartRoutine(Instance->FadeOut(fadeTime));
}

void Music::Stop() {
    CancelFades();
    DropCurrentTrack();
    PreviousChannel->Stop();
}

// The clip must not be null, or it would match an empty _nextMusic; PlayMusic sees to that.
void Music::SwitchTo(const Ref<AudioClip>& clip, float fadeTime, float startPosition) {
    const bool isPlaying = CurrentChannel->Clip == clip && CurrentChannel->IsPlaying();
    if (clip == _nextMusic || (isPlaying && !_isFadingOut)) {
        return;
    }
    CancelFades();
    // A track caught while fading out keeps its channel and position, and climbs from the volume
    // it had reached.
    if (!isPlaying) {
        std::swap(CurrentChannel, PreviousChannel);
        CurrentChannel->Clip = clip;
        CurrentChannel->Volume = 0.0f;
        CurrentChannel->Play();
        CurrentChannel->SetPlayPosition(startPosition);
    }
    _switchMusicHandle = StartRoutine(FadeIn(fadeTime));
}

// A stopped routine does not reach its own last lines, so its marks are cleared here.
void Music::CancelFades() {
    StopRoutine(_switchMusicHandle);
    _nextMusic = nullptr;
    _isFadingOut = false;
}

Routine Music::FadeIn(float fadeTime) {
    // Without a fade time both volumes jump to their ends, which skips the loop and its division
    // by zero.
    if (fadeTime <= 0.0f) {
        CurrentChannel->Volume = _volume;
        PreviousChannel->Volume = 0.0f;
    }
    _nextMusic = CurrentChannel->Clip;
    // The exact comparison can end because ChangeVolume clamps to _volume itself. A volume set
    // during the fade simply becomes the new goal.
    while (CurrentChannel->Volume != _volume || PreviousChannel->Volume > 0.0f) {
        // With a fade time of 2, a frame of 0.02 seconds changes the volume by 0.01, so a ceiling
        // of 0.5 is reached in about one second.
        const float change = Time::UnscaledDelta() / fadeTime;
        ChangeVolume(*CurrentChannel, change);
        ChangeVolume(*PreviousChannel, -change);
        co_yield NextFrame;
    }
    _nextMusic = nullptr;
    PreviousChannel->Stop();
}

Routine Music::FadeOut(float fadeTime) {
    _isFadingOut = true;
    while (fadeTime > 0.0f && CurrentChannel->Volume > 0.0f) {
        ChangeVolume(*CurrentChannel, -Time::UnscaledDelta() / fadeTime);
        co_yield NextFrame;
    }
    _isFadingOut = false;
    DropCurrentTrack();
}

void Music::ChangeVolume(AudioSource& source, float change) const {
    source.Volume = Math::Clamp(source.Volume + change, 0.0f, _volume);
}

void Music::DropCurrentTrack() {
    CurrentChannel->Stop();
    // With its clip still in place, EachFrame would start the track again.
    CurrentChannel->Clip = nullptr;
}

bool Music::Mute() {
    return Instance->CurrentChannel->Mute;
}

void Music::SetMute(bool mute) {
    Instance->CurrentChannel->Mute = mute;
    Instance->PreviousChannel->Mute = mute;
    Preferences::SetInt(MUTE, mute ? 1 : 0);
    Preferences::Flush();
}

void Music::SetVolume(float volume) {
    _volume = Math::Clamp01(volume);
    // During a fade in, the loop in FadeIn takes the channel to the new volume by itself.
    if (!IsFading()) {
        CurrentChannel->Volume = _volume;
    }
    Preferences::SetFloat(VOLUME, _volume);
    Preferences::Flush();
}

std::vector<std::string> Music::GetPlayingMusics() {
    std::vector<std::string> names;
    if (!Instance) {
        return names;
    }
    for (const Handle<AudioSource>& source : {Instance->CurrentChannel, Instance->PreviousChannel}) {
        // A channel keeps its clip after a replaced track has stopped, so the clip alone does not
        // prove that it sounds.
        if (source->Clip && source->IsPlaying()) {
            names.emplace_back(source->Clip->AssetName());
        }
    }
    return names;
}

}

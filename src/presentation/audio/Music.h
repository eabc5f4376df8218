#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioSource;

}

namespace game {

/// Plays one track at a time and cross-fades from one to the next. Keeps the player's mute switch and volume.
/// Fade times are the real seconds that a fade takes at full volume.
class Music final : public Component {
public:
    static constexpr float kDefaultFadeTime = 1.0f;
    static constexpr const char* MUTE = "MUTE_MUSIC";
    static constexpr const char* VOLUME = "VOLUME_MUSIC";

    /// The one created last. Without it the static calls do nothing, except for the mute switch, which needs it.
    static Handle<Music> Instance;

    /// They swap roles at each change of track.
    Handle<AudioSource> CurrentChannel;
    Handle<AudioSource> PreviousChannel;

    /// Without a clip this fades out. The track that is already playing goes on, and comes back if it was fading out.
    static void PlayMusic(const Ref<AudioClip>& clip, float fadeTime = kDefaultFadeTime, float startPosition = 0.0f);
    static void Fade(float fadeTime = kDefaultFadeTime);
    void Stop();

    /// Both settings are saved at once.
    static bool Mute();
    static void SetMute(bool mute);
    float Volume() const { return _volume; }
    void SetVolume(float volume);

    /// Whether a track is fading in.
    bool IsFading() const { return static_cast<bool>(_nextMusic); }

    /// The name of the current track, then that of the one it is replacing.
    static std::vector<std::string> GetPlayingMusics();
    static bool isMusicPlaying() { return false; }

private:
    void WhenCreated() override;
    void WhenAppPaused(bool paused) override;
    void EachFrame() override;

    void SwitchTo(const Ref<AudioClip>& clip, float fadeTime, float startPosition);
    void CancelFades();
    Routine FadeIn(float fadeTime);
    Routine FadeOut(float fadeTime);
    void ChangeVolume(AudioSource& source, float change) const;
    void DropCurrentTrack();

    Ref<AudioClip> _nextMusic;  ///< The clip that is fading in.
    RoutineHandle _switchMusicHandle;
    float _volume = 1.0f;  ///< The ceiling of every fade.
    bool _isFadingOut = false;
};

}

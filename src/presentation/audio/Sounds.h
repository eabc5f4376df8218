#pragma once

#include "engine/scene/Component.h"
#include "presentation/audio/Sound.h"

#include <array>

namespace engine {

class AudioSource;
struct PointerEvent;

}

namespace game {

class Button;

/// Plays every effect of the game, on one source for the menus and one for battles. Drops effects that come too many at
/// once or repeat too fast, and keeps the player's mute switch and volume.
class Sounds final : public Component {
public:
    static constexpr const char* MUTE = "MUTE_SOUND";
    static constexpr const char* VOLUME = "VOLUME_SOUND";

    /// The one created last.
    static Handle<Sounds> Instance;
    /// Drops the effects of the battle channel, as while battle objects are made in bulk.
    static bool BattleSoundsDisabled;
    /// By SoundType.
    static std::array<float, 2> VolumeMultiplayers;

    Ref<AudioClip> ButtonClickSound;  ///< For a button that has none of its own.
    Handle<AudioSource> MetaSource;
    Handle<AudioSource> BattleSource;
    int MaxSounds = 5;               ///< How many different clips the throttle remembers.
    float MinDelay = 0.01f;          ///< Seconds since the oldest remembered effect before another may start.
    float MinDelaySameSound = 0.1f;  ///< Seconds between two starts of one clip.

    /// Does nothing without a clip or an instance. The delay is in real seconds; the type is a SoundType.
    static void Play(const Ref<AudioClip>& clip, SoundChannel channel = SoundChannel::Meta, float delay = 0.0f,
                     float volumeScale = 1.0f, int type = 0, float pitch = 1.0f);
    void PlaySound(Handle<AudioSource> source, const Ref<AudioClip>& clip, float delay, float volumeScale, float pitch);

    static void SetVolumeMultiplayer(int type, float value);

    /// The mute switch needs the instance. Both settings are saved at once.
    static bool Mute();
    static void SetMute(bool mute);
    float Volume() const;
    void SetVolume(float volume);

    /// The names of the remembered clips that still sound.
    static std::vector<std::string> GetPlayingSounds();

private:
    /// A slot of the throttle.
    struct SoundInfo {
        Ref<AudioClip> Clip;
        float StartTime = 0.0f;  ///< Since the scene was loaded.
    };

    void WhenCreated() override;
    void WhenDestroyed() override;

    void PlayClick(Button& button, PointerEvent& event, const Ref<AudioClip>& ownSound);
    Routine PlayDelayed(Handle<AudioSource> source, Ref<AudioClip> clip, float delay, float volumeScale, float pitch);
    bool PassThrottle(const Ref<AudioClip>& clip);
    void RecomputeMinIndex();
    void EmptySlots();

    std::vector<SoundInfo> _soundInfos;
    std::size_t _minIndex = 0;  ///< The slot that the next new clip takes.
};

}

/*
 * Sends effects from the static Play through the one instance to the source of their channel,
 * unless a throttle refuses them. A delayed effect waits in a routine and then re-enters PlaySound
 * without a delay, so it meets the throttle when it is due, not when it is requested. The throttle
 * keeps a fixed number of slots, each with a clip and its start time, and GetPlayingSounds reads
 * the same slots. Loading a scene empties them.
 */
#include "presentation/audio/Sounds.h"

#include "engine/audio/AudioSource.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "presentation/widgets/Button.h"

#include <algorithm>

namespace game {

DESCRIBE(Sounds, Component) {
    FIELD(ButtonClickSound).Optional();
    FIELD(MetaSource);
    FIELD(BattleSource);
    FIELD(MaxSounds);
    FIELD(MinDelay);
    FIELD(MinDelaySameSound);
}

Handle<Sounds> Sounds::Instance;
bool Sounds::BattleSoundsDisabled = false;
std::array<float, 2> Sounds::VolumeMultiplayers = {1.0f, 1.0f};

ON_RESET {
    Sounds::Instance = {};
    Sounds::BattleSoundsDisabled = false;
    Sounds::VolumeMultiplayers.fill(1.0f);
}

void Sounds::WhenCreated() {
    Button::OnClick.Add(this, &Sounds::PlayClick);
    Scenes::OnLoaded().Add(this, &Sounds::EmptySlots);
    // Has to come before SetMute, which works through Instance.
    Instance = this;
    // At least one slot must exist, because PassThrottle reads one without checking.
    _soundInfos.resize(std::max(MaxSounds, 1));
    SetMute(Preferences::GetInt(MUTE, 0) != 0);
    SetVolume(Preferences::GetFloat(VOLUME, 1.0f));
}

void Sounds::WhenDestroyed() {
    Button::OnClick.RemoveAll(this);
    Scenes::OnLoaded().RemoveAll(this);
}

void Sounds::PlayClick(Button& button, PointerEvent& event, const Ref<AudioClip>& ownSound) {
    // Uses the defaults of Play: the menu channel, no delay and no change of pitch.
    Play(ownSound ? ownSound : ButtonClickSound);
}

void Sounds::Play(const Ref<AudioClip>& clip, SoundChannel channel, float delay, float volumeScale, int type,
                  float pitch) {
    // An enum can hold a number that has no name, for instance after a cast.
    if (channel != SoundChannel::Meta && channel != SoundChannel::Battle) {
        Throw("The argument channel is out of range");
    }
    if (!Instance || (channel == SoundChannel::Battle && BattleSoundsDisabled)) {
        return;
    }
    const Handle<AudioSource> source = channel == SoundChannel::Meta ? Instance->MetaSource : Instance->BattleSource;
    // A type other than 0 or 1 makes at() throw. A multiplier of 0.5 and a scale of 0.8 give 0.4.
    Instance->PlaySound(source, clip, delay, VolumeMultiplayers.at(type) * volumeScale, pitch);
}

void Sounds::PlaySound(Handle<AudioSource> source, const Ref<AudioClip>& clip, float delay, float volumeScale,
                       float pitch) {
    if (!source || !clip) {
        return;
    }
    if (delay != 0.0f) {
        StartRoutine(PlayDelayed(source, clip, delay, volumeScale, pitch));
        return;
    }
    if (!PassThrottle(clip)) {
        return;
    }
    source->Mute = Mute();
    source->Volume = Volume();
    // The source is shared and would otherwise keep the pitch of the effect before.
    source->Pitch = pitch;
    source->PlayOneShot(clip, volumeScale);
}

// The source and the clip are taken by value, so the routine holds its own handles during the
// wait.
Routine Sounds::PlayDelayed(Handle<AudioSource> source, Ref<AudioClip> clip, float delay, float volumeScale,
                            float pitch) {
    co_yield WaitRealSeconds(delay);
    PlaySound(source, clip, 0.0f, volumeScale, pitch);
}

// Decides whether a clip may start, and records it if so. The clip must not be null, or it would
// match an empty slot; PlaySound checks that.
bool Sounds::PassThrottle(const Ref<AudioClip>& clip) {
    // The throttle's clock stands still in a pause, and would drop every click after the first.
    if (Time::Scale() == 0.0f) {
        // Nothing is recorded on this path, so the slots stay as they were.
        return true;
    }
    const float now = Time::SinceSceneLoad();
    SoundInfo& oldest = _soundInfos.at(_minIndex);
    // Limits bursts of different clips. With five slots and a MinDelay of 0.01, clips started
    // between 2.000 and 2.004 fill them all; a sixth is refused at 2.005 and gets past this check
    // at 2.011.
    if (oldest.StartTime + MinDelay > now) {
        return false;
    }
    const auto same = std::ranges::find_if(_soundInfos, [&](const SoundInfo& info) { return info.Clip == clip; });
    // With a MinDelaySameSound of 0.1, a clip started at 3.0 is refused at 3.05 and accepted at
    // 3.2.
    if (same != _soundInfos.end() && now <= same->StartTime + MinDelaySameSound) {
        return false;
    }
    // A known clip takes its own slot again, so no clip fills two and the others stay remembered.
    SoundInfo& slot = same != _soundInfos.end() ? *same : oldest;
    slot = {clip, now};
    // Overwriting another slot leaves the oldest one as it was.
    if (&slot == &oldest) {
        RecomputeMinIndex();
    }
    return true;
}

void Sounds::RecomputeMinIndex() {
    for (std::size_t index = 0; index < _soundInfos.size(); ++index) {
        // An empty slot is taken first, so that no clip is forgotten while there is room.
        if (!_soundInfos[index].Clip) {
            _minIndex = index;
            return;
        }
        // The search starts from the slot just overwritten, which has the latest time, so an older
        // one replaces it.
        if (_soundInfos[index].StartTime < _soundInfos[_minIndex].StartTime) {
            _minIndex = index;
        }
    }
}

// Start times count from the loading of a scene. One of 90 seconds, kept from the last scene,
// would make the throttle refuse clips for the first 90 seconds of the new one.
void Sounds::EmptySlots() {
    std::ranges::fill(_soundInfos, SoundInfo{});
}

void Sounds::SetVolumeMultiplayer(int type, float value) {
    VolumeMultiplayers.at(type) = value;
}

bool Sounds::Mute() {
    return Instance->MetaSource->Mute;
}

void Sounds::SetMute(bool mute) {
    Instance->MetaSource->Mute = mute;
    Instance->BattleSource->Mute = mute;
    Preferences::SetInt(MUTE, mute ? 1 : 0);
    Preferences::Flush();
}

// The menu source stands for both, as SetVolume gives them the same value.
float Sounds::Volume() const {
    return MetaSource->Volume;
}

void Sounds::SetVolume(float volume) {
    MetaSource->Volume = volume;
    BattleSource->Volume = volume;
    Preferences::SetFloat(VOLUME, volume);
    Preferences::Flush();
}

std::vector<std::string> Sounds::GetPlayingSounds() {
    std::vector<std::string> names;
    if (!Instance) {
        return names;
    }
    const float now = Time::SinceSceneLoad();
    for (const SoundInfo& info : Instance->_soundInfos) {
        // Judged by the clip's length alone: a clip of 2 seconds started at 10 is listed until 12.
        if (info.Clip && info.StartTime <= now && now < info.StartTime + info.Clip->Length()) {
            names.emplace_back(info.Clip->AssetName());
        }
    }
    return names;
}

}

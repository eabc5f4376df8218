/*
 * Plays clips through OpenAL on a fixed pool of sources, where a Voice is an index into the pool.
 * Start fetches or renders the clip's buffer, picks a free slot and marks it taken; Stop and
 * Release give the slot back. Buffers are made once for a clip and kept until a reset or Close.
 * Without a context the calls fall through, so callers need not ask whether Open succeeded.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/Synthesiser.h"
#include "engine/object/Statics.h"

#include <array>
#include <future>
#include <unordered_map>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace engine::AudioDevice {

namespace {

// Anything longer is rendered on another thread, so that starting music never stalls a frame.
constexpr float LongestImmediateClip = 3.0f;
// So that no crowd of effects keeps music from starting.
constexpr std::size_t VoicesKeptForLoops = 4;

// Taken lasts from Start to Stop or Release. A released slot may still be sounding, so a free one
// must also not be playing.
struct VoiceSlot {
    ALuint Source = 0;
    bool Taken = false;
};

// Buffer stays 0 until the samples are uploaded. Samples is valid only from the request until they
// are fetched.
struct ClipBuffer {
    ALuint Buffer = 0;
    std::future<std::vector<float>> Samples;
};

ALCdevice* device = nullptr;
ALCcontext* context = nullptr;
std::array<VoiceSlot, 48> slots;
std::unordered_map<Handle<AudioClip>, ClipBuffer> buffers;

/// 0 while the samples are being made.
ALuint BufferOf(const Ref<AudioClip>& clip) {
    ClipBuffer& entry = buffers[clip];
    if (entry.Buffer != 0) {
        return entry.Buffer;
    }
    if (!entry.Samples.valid()) {
        const auto launch = clip->Length() > LongestImmediateClip ? std::launch::async : std::launch::deferred;
        entry.Samples = std::async(launch, Synthesiser::Render, clip->Recipe());
    }
    // A deferred future reports "deferred", not "timeout", so get() renders a short clip here and
    // now. A clip on another thread gives "timeout" until it is done, and 0 is returned meanwhile.
    if (entry.Samples.wait_for(std::chrono::seconds(0)) != std::future_status::timeout) {
        const std::vector<float> samples = entry.Samples.get();
        const auto bytes = static_cast<ALsizei>(samples.size() * sizeof(float));
        alGenBuffers(1, &entry.Buffer);
        alBufferData(entry.Buffer, AL_FORMAT_MONO_FLOAT32, samples.data(), bytes, Synthesiser::SampleRate);
    }
    return entry.Buffer;
}

Voice FindFreeVoice(bool forLoop) {
    // Effects search from slot 4 and so share 44 of the 48. Loops search from 0 and use the
    // reserved slots first.
    for (std::size_t index = forLoop ? 0 : VoicesKeptForLoops; index < slots.size(); ++index) {
        ALint state = AL_PLAYING;
        alGetSourcei(slots[index].Source, AL_SOURCE_STATE, &state);
        if (!slots[index].Taken && state != AL_PLAYING) {
            return static_cast<Voice>(index);
        }
    }
    return Voice::None;
}

// Null for None and after Close, which is what makes Change, Stop and Release do nothing then.
VoiceSlot* SlotOf(Voice voice) {
    return context && voice != Voice::None ? &slots[static_cast<std::size_t>(voice)] : nullptr;
}

void ForgetClips() {
    if (!context) {
        return;
    }
    // Sources must let go of their buffers first, since OpenAL refuses to delete a buffer that is
    // attached.
    for (VoiceSlot& slot : slots) {
        alSourceStop(slot.Source);
        alSourcei(slot.Source, AL_BUFFER, 0);
        slot.Taken = false;
    }
    for (const auto& [clip, entry] : buffers) {
        alDeleteBuffers(1, &entry.Buffer);
    }
    // Dropping a future from std::async waits for its thread, so this can block while a long clip
    // is still rendering.
    buffers.clear();
}

}

ON_RESET {
    ForgetClips();
}

bool Open() {
    // The limiter keeps a crowd of effects from clipping.
    constexpr ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0};
    device = alcOpenDevice(nullptr);
    context = device ? alcCreateContext(device, attributes) : nullptr;
    if (!context) {
        Close();
        return false;
    }
    alcMakeContextCurrent(context);
    for (VoiceSlot& slot : slots) {
        alGenSources(1, &slot.Source);
    }
    return true;
}

// Also cleans up after an Open that got a device but no context. The order matters: sources, then
// context, then device.
void Close() {
    if (context) {
        ForgetClips();
        for (const VoiceSlot& slot : slots) {
            alDeleteSources(1, &slot.Source);
        }
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(std::exchange(context, nullptr));
    }
    if (device) {
        alcCloseDevice(std::exchange(device, nullptr));
    }
}

void SetPaused(bool paused) {
    if (device && paused) {
        alcDevicePauseSOFT(device);
    } else if (device) {
        alcDeviceResumeSOFT(device);
    }
}

Voice Start(const Ref<AudioClip>& clip, float seconds, const VoiceSettings& settings) {
    const ALuint buffer = context ? BufferOf(clip) : 0;
    const Voice voice = buffer != 0 ? FindFreeVoice(settings.Loop) : Voice::None;
    if (VoiceSlot* slot = SlotOf(voice)) {
        slot->Taken = true;
        Change(voice, settings);
        alSourcei(slot->Source, AL_BUFFER, static_cast<ALint>(buffer));
        // The offset applies to the attached buffer, so it is set after it.
        alSourcef(slot->Source, AL_SEC_OFFSET, seconds);
        alSourcePlay(slot->Source);
    }
    return voice;
}

void Change(Voice voice, const VoiceSettings& settings) {
    if (const VoiceSlot* slot = SlotOf(voice)) {
        alSourcef(slot->Source, AL_GAIN, settings.Gain);
        alSourcef(slot->Source, AL_PITCH, settings.Pitch);
        alSourcei(slot->Source, AL_LOOPING, settings.Loop);
    }
}

void Stop(Voice voice) {
    if (VoiceSlot* slot = SlotOf(voice)) {
        alSourceStop(slot->Source);
        slot->Taken = false;
    }
}

void Release(Voice voice) {
    if (VoiceSlot* slot = SlotOf(voice)) {
        // Without this a looping sound would never end and its source would stay busy.
        alSourcei(slot->Source, AL_LOOPING, AL_FALSE);
        slot->Taken = false;
    }
}

}

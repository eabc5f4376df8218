#pragma once

#include "engine/object/Ref.h"

namespace engine {

class AudioClip;

/// The sound output. It only follows what the sources do, so the game behaves the same without it.
namespace AudioDevice {

/// False when the machine has no sound device, which is not an error.
bool Open();
void Close();
void SetPaused(bool paused);

/// One of the few sounds that the device can mix at once.
enum class Voice { None = -1 };

struct VoiceSettings {
    float Gain = 1.0f;
    float Pitch = 1.0f;
    bool Loop = false;
};

/// None when there is no device, no voice is free, or the samples of a long clip are still being made.
Voice Start(const Ref<AudioClip>& clip, float seconds, const VoiceSettings& settings);

/// These do nothing for None. Stop and Release both give the voice back; after Release it plays to its end.
void Change(Voice voice, const VoiceSettings& settings);
void Stop(Voice voice);
void Release(Voice voice);

}

}

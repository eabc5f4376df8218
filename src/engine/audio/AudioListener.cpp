/*
 * Stores the pause flag and the master volume; a pause goes on to the device at once, while
 * sources read the volume whenever they send their gain.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioDevice.h"
#include "engine/math/Math.h"
#include "engine/object/Statics.h"

namespace engine::AudioListener {

namespace {

bool isPaused = false;
float masterVolume = 1.0f;

}

ON_RESET {
    SetPaused(false);
    SetVolume(1.0f);
}

bool IsPaused() {
    return isPaused;
}

void SetPaused(bool paused) {
    isPaused = paused;
    AudioDevice::SetPaused(paused);
}

float Volume() {
    return masterVolume;
}

void SetVolume(float volume) {
    masterVolume = Math::Clamp01(volume);
}

}

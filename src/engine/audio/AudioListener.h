#pragma once

/// The controls over all sound at once.
namespace engine::AudioListener {

/// While paused, every sound holds its position.
bool IsPaused();
void SetPaused(bool paused);

/// 0 to 1.
float Volume();
void SetVolume(float volume);

}

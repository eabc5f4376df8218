/*
 * Steps through the sprites of a named state by elapsed time and writes the current one to a
 * renderer. Creation indexes the configured states by name, Play loads one state's sprites and
 * timing, and Tick, driven each frame, picks the sprite. Play must come before Tick has any
 * effect, since Tick returns while there is no current state.
 */
#include "core/components/frames/FrameAnimator.h"

#include "core/extensions/CollectionExtensions.h"
#include "engine/math/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Time.h"

#include <limits>

namespace game {

DESCRIBE(FrameAnimator, Component) {
    FIELD(Config);
    FIELD(Render).Optional();
    FIELD(StartState);
    FIELD(IndependentUpdate);
}

std::string FrameAnimator::AnimationType() const {
    return _currentState ? _currentState->Type() : "";
}

bool FrameAnimator::Play(std::string_view name, float time, bool reset) {
    const auto found = _states.find(name);
    if (found == _states.end()) {
        return false;
    }
    Play(found->second, time, reset);
    return true;
}

void FrameAnimator::Play(const State& state, float time, bool reset) {
    // A one-shot that has finished is still the current state, so playing it again needs `reset`.
    if (state == _currentState && !reset) {
        return;
    }
    _sequence = state->GetSprites();
    // A state without sprites holds the sprite on show. This also keeps the sequence from being
    // empty, which the modulo in Tick relies on.
    if (_sequence.empty()) {
        _sequence.push_back(Render->Sprite);
    }
    _currentState = state;
    _spriteIndex = -1;
    _looped = state->Looped();
    _elapsedTime = time;
    _nextFrameTime = 0.0f;
    _frameTime = 1.0f / static_cast<float>(state->FramesPerSecond());
    _length = _frameTime * static_cast<float>(_sequence.size());
    // Shows the opening sprite at once instead of on the next frame. While paused, Tick returns
    // early and the old sprite stays until the animator resumes.
    Tick(0.0f);
}

void FrameAnimator::Tick(float delta) {
    if (_isPaused || !_currentState) {
        return;
    }
    _elapsedTime += delta;
    if (_elapsedTime > _length) {
        if (!_looped) {
            HoldLastSprite();
            return;
        }
        // One length is taken off per tick; after a very long frame the modulo below still keeps
        // the index in range.
        _elapsedTime -= _length;
    } else if (_elapsedTime < _nextFrameTime) {
        return;
    }
    // With 4 sprites at 10 frames a second, a time of 0 gives index 1 and 0.32 gives (3 + 1) % 4 =
    // 0. Index 0 sets _nextFrameTime to 0, so until the wrap each tick comes through here, and the
    // check against _spriteIndex avoids showing the sprite again.
    const int index = (Math::ToInt(_elapsedTime / _frameTime) + 1) % static_cast<int>(_sequence.size());
    _nextFrameTime = _frameTime * static_cast<float>(index);
    if (index != _spriteIndex) {
        ShowSprite(index);
    }
}

Ref<Sprite> FrameAnimator::GetAnimationFrame(int stateIndex, int frameIndex) const {
    const State state = Config ? CollectionExtensions::GetSafe(Config->States(), stateIndex) : nullptr;
    return state ? CollectionExtensions::GetSafe(state->GetSprites(), frameIndex) : nullptr;
}

void FrameAnimator::WhenCreated() {
    if (!Render) {
        Render = GetComponent<SpriteRenderer>();
    }
    for (const State& state : Config->States()) {
        // When two states share a name, the later one replaces the earlier.
        _states[state->Type()] = state;
    }
    if (!StartState.empty()) {
        Play(StartState, 0.0f, true);
    }
}

void FrameAnimator::EachFrame() {
    Tick(IndependentUpdate ? Time::UnscaledDelta() : Time::Delta());
}

void FrameAnimator::HoldLastSprite() {
    ShowSprite(static_cast<int>(_sequence.size()) - 1);
    // These extremes make later ticks leave at the _nextFrameTime check, so the last sprite stays
    // until Play sets both times anew.
    _elapsedTime = std::numeric_limits<float>::lowest();
    _nextFrameTime = std::numeric_limits<float>::max();
}

void FrameAnimator::ShowSprite(int index) {
    Render->Sprite = _sequence.at(index);
    _spriteIndex = index;
}

}

/*
 * Shows a figure's states as sequences of sprites, driven by Tick. Creation indexes the config's
 * states by type and starts the first; Play switches by name. PlayState prepares the sequence and
 * its timing, Tick turns elapsed time into an index, and Show writes the sprite when that index
 * changes.
 */
#include "battle/units/unit/UnitFrameAnimation.h"

#include "core/components/frames/SpriteRendererAnimatorConfig.h"
#include "engine/math/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

DESCRIBE(UnitFrameAnimation, Component) {
    FIELD(Config);
    FIELD(Render).Optional();
    type.Shorthand("Config");
}

void UnitFrameAnimation::WhenCreated() {
    if (!Render) {
        Render = GetComponent<SpriteRenderer>();
    }
    if (!Config) {
        return;
    }
    const std::vector<Ref<State>> states = Config->States();
    for (const Ref<State>& state : states) {
        _states[state->Type()] = state;
    }
    if (!states.empty()) {
        PlayState(states.front(), 0.0f, false);
    }
}

std::string UnitFrameAnimation::AnimationType() const {
    return _currentState ? _currentState->Type() : std::string();
}

bool UnitFrameAnimation::Play(std::string_view name, float startTime, bool reset) {
    const Ref<State>* state = _states.Find(name);
    if (state) {
        PlayState(*state, startTime, reset);
    }
    return state != nullptr;
}

void UnitFrameAnimation::PlayState(const Ref<State>& state, float startTime, bool reset) {
    // A finished state that does not loop is still the current one, so only reset plays it again.
    if (state == _currentState && !reset) {
        return;
    }
    _currentState = state;
    // Makes Show write the sprite even if its index equals the one shown from the old sequence.
    _spriteIndex = -1;
    _sequence = state->GetSprites();
    // Keeps the sprite already on the renderer, and keeps the count in Tick above zero for its
    // modulo.
    if (_sequence.empty()) {
        _sequence.push_back(Render->Sprite);
    }
    _looped = state->Looped();
    _elapsedTime = startTime;
    _nextFrameTime = 0.0f;
    const int framesPerSecond = state->FramesPerSecond();
    // Without a frame rate the frame lasts forever, so the index stays where the first tick puts
    // it.
    _frameTime = framesPerSecond > 0 ? 1.0f / static_cast<float>(framesPerSecond) : Math::Infinity;
    _length = _frameTime * static_cast<float>(_sequence.size());
    Tick(0.0f);
}

void UnitFrameAnimation::Tick(float time) {
    if (IsPaused || !_currentState) {
        return;
    }
    const int count = static_cast<int>(_sequence.size());
    _elapsedTime += time;
    if (_elapsedTime > _length) {
        _elapsedTime -= _length;
        _nextFrameTime = 0.0f;
        if (!_looped) {
            Show(count - 1);
            // These extremes make later ticks return at the check below, which holds the last
            // sprite.
            _elapsedTime = std::numeric_limits<float>::lowest();
            _nextFrameTime = std::numeric_limits<float>::max();
        }
    }
    if (_elapsedTime < _nextFrameTime) {
        return;
    }
    // With four sprites at 10 frames a second, time 0 gives index 1 and the next change at 0.1;
    // 0.25 gives 3; 0.35 gives 0, whose limit of zero lets ticks through until the length of 0.4
    // is passed.
    const int index = (Math::FloorToInt(_elapsedTime / _frameTime) % count + 1) % count;
    _nextFrameTime = index > 0 ? _frameTime * static_cast<float>(index) : 0.0f;
    Show(index);
}

Ref<Sprite> UnitFrameAnimation::GetAnimationFrame(int stateIndex, int frameIndex) const {
    const std::vector<Ref<State>> states = Config ? Config->States() : std::vector<Ref<State>>();
    if (states.empty() || stateIndex >= std::ssize(states)) {
        return {};
    }
    const std::vector<Ref<Sprite>>& sprites = states.front()->GetSprites();
    return frameIndex >= 0 && frameIndex < std::ssize(sprites) ? sprites[frameIndex] : nullptr;
}

void UnitFrameAnimation::Show(int index) {
    if (index != _spriteIndex) {
        _spriteIndex = index;
        Render->Sprite = _sequence[index];
    }
}

}

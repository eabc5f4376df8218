#pragma once

#include "battle/units/ITickable.h"
#include "core/components/display/IPauseableAnimation.h"
#include "engine/object/OrderedMap.h"
#include "engine/scene/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Sprite;
class SpriteRenderer;
}

namespace game {

class ISpriteRendererAnimatorStateConfig;
class SpriteRendererAnimatorConfig;

/// Plays the flip-books of a figure, starting with the first. Each run begins on its second sprite and ends on its
/// first.
class UnitFrameAnimation final : public Component, public ITickable, public IPauseableAnimation {
public:
    Ref<SpriteRendererAnimatorConfig> Config;
    Handle<SpriteRenderer> Render;  ///< By default the one on the same object.
    bool IsPaused = false;

    /// The name of the current state; empty without one.
    std::string AnimationType() const;
    /// False for an unknown name. Without reset, the state that is playing goes on undisturbed.
    bool Play(std::string_view name, float startTime = 0.0f, bool reset = false);

    void Tick(float time) override;
    void Pause() override { IsPaused = true; }
    void Resume() override { IsPaused = false; }

    /// A sprite of the first state, whichever state is asked for. None when either index is out of range.
    Ref<Sprite> GetAnimationFrame(int stateIndex, int frameIndex) const;

private:
    using State = ISpriteRendererAnimatorStateConfig;

    void WhenCreated() override;
    void PlayState(const Ref<State>& state, float startTime, bool reset);
    void Show(int index);

    OrderedMap<std::string, Ref<State>> _states;
    Ref<State> _currentState;
    float _elapsedTime = 0.0f;
    float _nextFrameTime = 0.0f;
    int _spriteIndex = -1;
    std::vector<Ref<Sprite>> _sequence;
    float _length = 0.0f;
    float _frameTime = 0.0f;
    bool _looped = false;
};

}

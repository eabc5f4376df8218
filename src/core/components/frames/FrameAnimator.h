#pragma once

#include "core/components/frames/SpriteRendererAnimatorConfig.h"
#include "engine/scene/Component.h"

#include <map>

namespace engine {

class SpriteRenderer;

}

namespace game {

/// Plays flip-books on a sprite renderer. A cycle opens on its second sprite and shows the first one last.
class FrameAnimator final : public Component {
public:
    using State = Ref<ISpriteRendererAnimatorStateConfig>;

    Ref<SpriteRendererAnimatorConfig> Config;
    Handle<SpriteRenderer> Render;   ///< By default, the one on its own object.
    std::string StartState;          ///< Played when it is created.
    bool IndependentUpdate = false;  ///< Runs on unscaled time.

    /// The name of the state being played; empty when there is none.
    std::string AnimationType() const;
    /// Sets StartState; what is playing goes on.
    void SetCurrentState(std::string name) { StartState = std::move(name); }

    /// False for an unknown name, and before the animator is created.
    bool Play(std::string_view name, float time = 0.0f, bool reset = false);
    /// Without `reset`, the state that is playing just goes on.
    void Play(const State& state, float time, bool reset);
    void Tick(float delta);
    void Pause() { _isPaused = true; }
    void Resume() { _isPaused = false; }
    bool IsPaused() const { return _isPaused; }

    /// Empty when either index is out of range.
    Ref<Sprite> GetAnimationFrame(int stateIndex, int frameIndex) const;

private:
    void WhenCreated() override;
    void EachFrame() override;

    void HoldLastSprite();
    void ShowSprite(int index);

    State _currentState;
    float _elapsedTime = 0.0f;
    float _nextFrameTime = 0.0f;
    std::map<std::string, State, std::less<>> _states;
    bool _isPaused = false;
    int _spriteIndex = -1;
    std::vector<Ref<Sprite>> _sequence;
    float _length = 0.0f;
    float _frameTime = 0.0f;
    bool _looped = false;
};

}

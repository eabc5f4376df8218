#pragma once

#include "engine/object/Event.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType {
    Restart,
    Yoyo,         ///< Back and forth.
    Incremental,  ///< Each loop goes on from where the last one ended.
};

/// When a tween advances.
enum class TweenUpdate { Normal, Late, Fixed, Manual };

/// A change spread over time; Tweens.h and TransformTweens.h make them. A new tween plays by itself from the next
/// update on and is killed when it completes, so nobody has to keep it. Settings chain, and are made before it starts:
///
///     Tweens::Scale(icon, Vector3::One, 0.3f)->SetEase(Ease::OutBack)->OnComplete(done);
///
/// Every operation is harmless on a killed tween.
class Tween : public virtual Object {
public:
    static constexpr int Endless = -1;

    /// The default is OutQuad. A sequence has no ease of its own.
    Ref<Tween> SetEase(Ease ease, float amplitude = Easing::DefaultAmplitude, float period = 0.0f);
    Ref<Tween> SetLoops(int loops, LoopType type = LoopType::Restart);
    Ref<Tween> SetDelay(float seconds);
    /// What it animates, for Tweens::Kill and Tweens::Collect. When the target is gone the tween ends quietly.
    Ref<Tween> SetTarget(Handle<Object> target);
    /// Ends it quietly when this object is gone, too.
    Ref<Tween> SetLink(Handle<Object> owner);
    Ref<Tween> SetUpdate(TweenUpdate update, bool unscaled = false);
    /// Ignores the game's time scale, and so runs each frame even where the default is the fixed step.
    Ref<Tween> SetUnscaled();
    /// Swaps the ends: jumps to the end value now and goes back to the value that was there.
    virtual Ref<Tween> From();

    /// Each of these adds a callback to those given earlier.
    Ref<Tween> OnStart(Callback callback);
    Ref<Tween> OnUpdate(Callback callback);
    Ref<Tween> OnComplete(Callback callback);
    /// Calls a method of the target on completion while the target lives. Unlike a lambda, it allocates nothing once
    /// the tween's callbacks have room.
    template <class Target, class Method>
    Ref<Tween> OnComplete(Target&& target, Method method) {
        _onComplete.Add(target, method);
        return this;
    }

    /// Neither completed nor killed.
    bool IsActive() const;
    bool IsPlaying() const { return IsActive() && !_paused; }
    bool IsEndless() const { return _loops == Endless; }
    Handle<Object> Target() const { return _target; }
    /// Seconds of one loop.
    float Duration() const { return _duration; }
    /// Seconds of all loops, without the delay; infinite for an endless tween.
    float FullDuration() const;
    float Elapsed() const { return static_cast<float>(_elapsed); }
    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale; }

    void Play() { _paused = false; }
    void Pause() { _paused = true; }
    /// Jumps to a time, skipping the delay, and stays there unless told to play. Reaching the end completes it.
    void GoTo(float seconds, bool andPlay = false);
    /// Jumps to the end, running the callbacks on the way. Does nothing to an endless tween.
    void Complete();
    void Kill(bool complete = false);
    /// Advances it by hand, whatever its update mode.
    void ManualUpdate(float delta, float unscaledDelta);

protected:
    explicit Tween(float duration);

    /// Shows the state at that share of a loop. The share is negative when a sequence rewinds to before the tween.
    virtual void Show(int loop, float progress) = 0;
    /// Lets go of what it has captured, which may hold the tween itself.
    virtual void Release();
    /// Plays it again from its start with its settings, and without the callbacks that it has let go of: for an owner
    /// that reuses one tween. Only for a tween that the runner has dropped, or it would advance twice a frame.
    void Restart();
    /// Whether that loop runs from the end to the start.
    bool RunsBackwards(int loop) const { return _loopType == LoopType::Yoyo && loop % 2 != 0; }

    Easing _easing;
    float _duration = 0.0f;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    int _carriedRuns = 0;  ///< How often the incremental sequences around it have run it to the end.

private:
    friend class Sequence;
    friend class TweenRunner;

    void MoveTo(double time);
    void ShowTime(double time);

    Event<> _onStart;
    Event<> _onUpdate;
    Event<> _onComplete;
    Handle<Object> _target;
    Handle<Object> _link;
    double _elapsed = 0.0;
    float _delayLeft = 0.0f;
    float _timeScale = 1.0f;
    TweenUpdate _update = TweenUpdate::Normal;
    bool _unscaled = false;
    bool _paused = false;
    bool _started = false;
    bool _atEnd = false;
    bool _killed = false;
    bool _nested = false;
};

}

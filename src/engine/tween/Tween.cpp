/*
 * Keeps a tween's clock, its callbacks and its end. Updates, jumps and completion all lead to
 * MoveTo, which raises the start callbacks once, stores the time, lets ShowTime turn it into a
 * loop and a share for the virtual Show, and then raises the update and completion callbacks.
 * Callbacks may kill the tween or destroy its target, so MoveTo asks IsActive again after they
 * run.
 */
#include "engine/tween/Tween.h"

#include "engine/math/Math.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/tween/TweenRunner.h"

#include <algorithm>

namespace engine {
namespace {

/// A tween this close to its end has reached it: rounding in the frame times must not cost another frame.
constexpr double EndTolerance = 1e-5;

// A handle that was never set does not count as lost, so a tween without a target or link stays
// active.
bool WasLost(const Handle<Object>& object) {
    return object.Identity() != ObjectId{} && !object;
}

void Subscribe(Event<>& event, Callback callback) {
    if (callback) {
        event.Add(std::move(callback));
    }
}

// Ignores Guard's result, so a callback that fails does not end the tween. MoveTo does end it when
// Show fails.
void RaiseGuarded(const Event<>& event) {
    Guard([&] { event.Raise(); });
}

}

DESCRIBE_ENUM(LoopType, Restart, Yoyo, Incremental);

// The comparison also turns NaN into 0.
Tween::Tween(float duration) : _duration(duration > 0.0f ? duration : 0.0f) {}

Ref<Tween> Tween::SetEase(Ease ease, float amplitude, float period) {
    _easing = {ease, amplitude, period};
    return this;
}

Ref<Tween> Tween::SetLoops(int loops, LoopType type) {
    // Any negative count means endless, and 0 becomes 1.
    _loops = loops < 0 ? Endless : std::max(loops, 1);
    _loopType = type;
    return this;
}

Ref<Tween> Tween::SetDelay(float seconds) {
    _delayLeft = std::max(seconds, 0.0f);
    return this;
}

Ref<Tween> Tween::SetTarget(Handle<Object> target) {
    _target = target;
    return this;
}

Ref<Tween> Tween::SetLink(Handle<Object> owner) {
    _link = owner;
    return this;
}

Ref<Tween> Tween::SetUpdate(TweenUpdate update, bool unscaled) {
    _update = update;
    _unscaled = unscaled;
    return this;
}

Ref<Tween> Tween::SetUnscaled() {
    return SetUpdate(_update == TweenUpdate::Fixed ? TweenUpdate::Normal : _update, true);
}

Ref<Tween> Tween::From() {
    return this;
}

Ref<Tween> Tween::OnStart(Callback callback) {
    Subscribe(_onStart, std::move(callback));
    return this;
}

Ref<Tween> Tween::OnUpdate(Callback callback) {
    Subscribe(_onUpdate, std::move(callback));
    return this;
}

Ref<Tween> Tween::OnComplete(Callback callback) {
    Subscribe(_onComplete, std::move(callback));
    return this;
}

bool Tween::IsActive() const {
    return !_killed && !WasLost(_target) && !WasLost(_link);
}

float Tween::FullDuration() const {
    // Infinity keeps MoveTo's end test from ever holding for an endless tween.
    return IsEndless() ? Math::Infinity : _duration * static_cast<float>(_loops);
}

void Tween::GoTo(float seconds, bool andPlay) {
    _paused = !andPlay;
    _delayLeft = 0.0f;
    MoveTo(seconds > 0.0f ? seconds : 0.0f);
}

void Tween::Complete() {
    if (!IsEndless()) {
        MoveTo(FullDuration());
    }
}

// Completes first, because MoveTo ignores a tween that is already killed.
void Tween::Kill(bool complete) {
    if (complete) {
        Complete();
    }
    _killed = true;
}

void Tween::ManualUpdate(float delta, float unscaledDelta) {
    float step = (_unscaled ? unscaledDelta : delta) * _timeScale;
    // A step of 0 still passes before the start, so that the tween can start and show its first
    // state.
    if (_paused || (_started && step == 0.0f)) {
        return;
    }
    if (_delayLeft > 0.0f) {
        _delayLeft -= step;
        if (_delayLeft > 0.0f) {
            return;
        }
        // What is left of the step after the delay goes to the animation: with 0.1 to wait and a
        // step of 0.25, it moves by 0.15.
        step = -_delayLeft;
    }
    // A negative time scale plays it backwards, as far as 0.
    MoveTo(std::max(_elapsed + step, 0.0));
}

void Tween::Release() {
    _killed = true;
    _onStart.Clear();
    _onUpdate.Clear();
    _onComplete.Clear();
}

void Tween::Restart() {
    _elapsed = 0.0;
    _delayLeft = 0.0f;
    _paused = false;
    _started = false;
    _atEnd = false;
    _killed = false;
    TweenRunner::Add(this);
}

void Tween::MoveTo(double time) {
    const bool reachesEnd = time + EndTolerance >= FullDuration();
    // A nested tween is not killed at its end, so _atEnd is what stops it from completing twice.
    // Moving to an earlier time clears the flag, and it can complete again.
    if (!IsActive() || (reachesEnd && _atEnd)) {
        return;
    }
    if (!std::exchange(_started, true)) {
        RaiseGuarded(_onStart);
    }
    _atEnd = reachesEnd;
    _elapsed = reachesEnd ? FullDuration() : std::max(time, 0.0);
    // Passes the time as given and not _elapsed, which is never negative: ShowTime needs the sign
    // to see that a sequence has gone back to before the tween.
    if (!IsActive() || !Guard([&] { ShowTime(time); })) {
        _killed = true;
        return;
    }
    if (IsActive()) {
        RaiseGuarded(_onUpdate);
    }
    // Having reached the end it has completed, even if a callback on the way has killed it since.
    if (reachesEnd && !WasLost(_target) && !WasLost(_link)) {
        // Set before the completion callbacks, which therefore find the tween inactive. A nested
        // one stays alive for its sequence to run again.
        _killed = _killed || !_nested;
        RaiseGuarded(_onComplete);
    }
}

// The end needs its own case: 6 seconds into 3 loops of 2, the division would give the start of a
// fourth loop. Only an endless tween gets to the case of zero duration, which avoids a division by
// zero. Otherwise, 5 seconds into loops of 2 give loop 2 and a share of 0.5.
void Tween::ShowTime(double time) {
    if (_atEnd) {
        Show(_loops - 1, 1.0f);
    } else if (time < 0.0) {
        Show(0, -1.0f);
    } else if (_duration == 0.0f) {
        Show(0, 1.0f);
    } else {
        const double runs = time / _duration;
        const int loop = Math::FloorToInt(runs);
        Show(loop, static_cast<float>(runs - loop));
    }
}

}

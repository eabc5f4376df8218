/*
 * Makes value tweens, sequences and delayed calls and registers them with TweenRunner, which keeps
 * them alive and playing. The To and Number functions wrap a getter and setter into a function
 * that reads the start value when the tween first shows and returns a writer. ValueTween turns
 * loop and progress into one share and passes it to that writer.
 */
#include "engine/tween/Tweens.h"

#include "engine/object/Statics.h"
#include "engine/tween/TweenRunner.h"

#include <algorithm>

namespace engine::Tweens {
namespace {

TweenUpdate defaultUpdate = TweenUpdate::Normal;

ON_RESET {
    defaultUpdate = TweenUpdate::Normal;
}

/// Every tween that is not a sequence: it turns its time into an eased share and hands that to a writer.
class ValueTween final : public Tween {
public:
    ValueTween(std::function<Writer()> begin, float duration) : Tween(duration), _begin(std::move(begin)) {}

    Ref<Tween> From() override {
        // Only possible before the writer exists, as the start value is read when it is made.
        // Showing progress 0 reversed writes a share of 1, the end value, at once.
        if (IsActive() && !_write) {
            _reversed = true;
            Show(0, 0.0f);
        }
        return this;
    }

private:
    void Show(int loop, float progress) override {
        if (!_write) {
            _write = _begin();
        }
        // Negative progress means before the start and shows the start.
        const float along = std::max(progress, 0.0f);
        // A loop that runs backwards mirrors the progress before easing: 0.25 is eased as 0.75.
        float share = _easing.Evaluate(RunsBackwards(loop) ? 1.0f - along : along, _duration);
        const bool incremental = _loopType == LoopType::Incremental;
        // Whole loops are added to the share. From 0 to 10, halfway through incremental loop 2, it
        // is 2.5 and gives 25. With 3 loops carried twice, loop 1 adds 1 + 2 * 3 = 7.
        share += static_cast<float>(incremental ? loop + _carriedRuns * _loops : _carriedRuns);
        _write(_reversed ? 1.0f - share : share);
    }

    void Release() override {
        Tween::Release();
        _begin = {};
        _write = {};
    }

    std::function<Writer()> _begin;
    Writer _write;
    bool _reversed = false;
};

// A share of exactly 1 writes `to` itself, because from + (to - from) can miss it by rounding.
// Other shares are not clamped, so overshoot and incremental loops go beyond `to`.
template <class T>
Ref<Tween> Interpolate(Getter<T> get, Setter<T> set, T to, float duration) {
    const auto begin = [get = std::move(get), set = std::move(set), to]() -> Writer {
        return [from = get(), set, to](float share) { set(share == 1.0f ? to : from + (to - from) * share); };
    };
    return Custom(begin, duration);
}

}

Ref<Tween> Custom(std::function<Writer()> begin, float duration) {
    const Ref<Tween> tween = New<ValueTween>(std::move(begin), duration);
    TweenRunner::Add(tween);
    return tween;
}

Ref<Tween> To(Getter<float> get, Setter<float> set, float to, float duration) {
    return Interpolate(std::move(get), std::move(set), to, duration);
}

Ref<Tween> To(Getter<Vector2> get, Setter<Vector2> set, Vector2 to, float duration) {
    return Interpolate(std::move(get), std::move(set), to, duration);
}

Ref<Tween> To(Getter<Vector3> get, Setter<Vector3> set, Vector3 to, float duration) {
    return Interpolate(std::move(get), std::move(set), to, duration);
}

Ref<Tween> To(Getter<Color> get, Setter<Color> set, Color to, float duration) {
    return Interpolate(std::move(get), std::move(set), to, duration);
}

// The getter returns a constant, so the tween starts from `from` whatever the setter's side holds.
Ref<Tween> Number(float from, float to, float duration, Setter<float> set) {
    return Interpolate<float>([from] { return from; }, std::move(set), to, duration);
}

Ref<Sequence> MakeSequence() {
    const Ref<Sequence> sequence = New<Sequence>();
    TweenRunner::Add(sequence);
    return sequence;
}

// The wait is a sequence with nothing but a pause, and the callback is its completion. Killing the
// returned tween cancels the call; completing it makes the call early.
Ref<Tween> DelayedCall(float delay, Callback callback, bool unscaled) {
    const Ref<Tween> wait = MakeSequence()->AppendInterval(delay)->OnComplete(std::move(callback));
    return unscaled ? wait->SetUnscaled() : wait;
}

void Collect(Handle<Object> target, std::vector<Ref<Tween>>& tweens) {
    TweenRunner::Collect(target, tweens);
}

// Works on a copy of the list, since completion callbacks may add running tweens. Tweens inside a
// sequence are neither killed nor counted, and an empty target gives 0.
int Kill(Handle<Object> target, bool complete) {
    std::vector<Ref<Tween>> tweens;
    Collect(target, tweens);
    for (const Ref<Tween>& tween : tweens) {
        tween->Kill(complete);
    }
    return static_cast<int>(tweens.size());
}

bool IsActive(const Ref<Tween>& tween) {
    return tween && tween->IsActive();
}

TweenUpdate DefaultUpdate() {
    return defaultUpdate;
}

void SetDefaultUpdate(TweenUpdate update) {
    defaultUpdate = update;
}

// Advances only tweens in Manual mode. The finished ones stay listed until the next DropFinished.
void ManualUpdate(float delta, float unscaledDelta) {
    TweenRunner::Advance(TweenUpdate::Manual, delta, unscaledDelta);
}

}

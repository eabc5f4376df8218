/*
 * Moves a view's local x out and back as a yoyo of two loops, and can be played again. Play clears
 * the idle flag before restarting; Release sets it after the base class has finished.
 */
#include "battle/units/weapons/RecoilTween.h"

#include "core/extensions/TransformExtensions.h"

#include <algorithm>

namespace game {

void RecoilTween::Play(Handle<Transform> view, float from, float to, float seconds) {
    _view = view;
    _from = from;
    _to = to;
    _duration = seconds > 0.0f ? seconds : 0.0f;
    SetTarget(view);
    SetLoops(2, LoopType::Yoyo);
    _idle = false;
    Restart();
}

void RecoilTween::Release() {
    Tween::Release();
    _idle = true;
}

void RecoilTween::Show(int loop, float progress) {
    const float along = std::max(progress, 0.0f);
    float share = _easing.Evaluate(RunsBackwards(loop) ? 1.0f - along : along, _duration);
    const bool incremental = _loopType == LoopType::Incremental;
    share += static_cast<float>(incremental ? loop + _carriedRuns * _loops : _carriedRuns);
    // A share of exactly 1 takes _to itself, as the sum could be off by rounding.
    const float x = share == 1.0f ? _to : _from + (_to - _from) * share;
    TransformExtensions::SetLocalX(*_view, x);
}

}

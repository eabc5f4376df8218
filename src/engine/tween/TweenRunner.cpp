/*
 * Owns the running tweens in one list and advances them from three places in the frame, one for
 * each automatic update mode. Tweens may be added at any time, even from a callback during
 * Advance, but are removed only by DropFinished, after the late update, and by DropAll.
 */
#include "engine/tween/TweenRunner.h"

#include "engine/scene/Loop.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

std::vector<Ref<Tween>> running;

void AdvanceNormalTweens() {
    TweenRunner::Advance(TweenUpdate::Normal, Time::Delta(), Time::UnscaledDelta());
}

void AdvanceLateTweens() {
    TweenRunner::Advance(TweenUpdate::Late, Time::Delta(), Time::UnscaledDelta());
    TweenRunner::DropFinished();
}

void AdvanceFixedTweens() {
    const float scale = Time::Scale();
    // The unscaled step is the real time that a fixed step takes: 0.02 at a scale of 0.5 is 0.04.
    // A scale of 0 gives 0 instead of a division by zero.
    TweenRunner::Advance(TweenUpdate::Fixed, Time::FixedStep, scale > 0.0f ? Time::FixedStep / scale : 0.0f);
}

}

FRAME_SYSTEM(FixedStep, 0, AdvanceFixedTweens);
FRAME_SYSTEM(Animation, 0, AdvanceNormalTweens);
FRAME_SYSTEM(Layout, -1000, AdvanceLateTweens);

ON_RESET {
    TweenRunner::DropAll();
}

// Overwrites the update mode, so SetUpdate has an effect only after this.
void TweenRunner::Add(const Ref<Tween>& tween) {
    tween->_update = Tweens::DefaultUpdate();
    running.push_back(tween);
}

void TweenRunner::Advance(TweenUpdate mode, float delta, float unscaledDelta) {
    // The count is taken first, so tweens added by callbacks wait. Indexing stays valid when
    // push_back moves the list's storage, which an iterator would not.
    const size_t count = running.size();
    for (size_t index = 0; index < count; ++index) {
        Tween& tween = *running[index];
        if (tween._update == mode && !tween._nested) {
            tween.ManualUpdate(delta, unscaledDelta);
        }
    }
}

void TweenRunner::Collect(Handle<Object> target, std::vector<Ref<Tween>>& found) {
    if (!target) {
        return;
    }
    for (const Ref<Tween>& tween : running) {
        if (tween->_target == target && !tween->_nested && tween->IsActive()) {
            found.push_back(tween);
        }
    }
}

void TweenRunner::DropFinished() {
    for (const Ref<Tween>& tween : running) {
        if (!tween->_nested && !tween->IsActive()) {
            tween->Release();
        }
    }
    // Release has set _killed on those that lost their target or link, so they go too. Nested
    // tweens leave without a Release, since their sequence still plays them.
    std::erase_if(running, [](const Ref<Tween>& tween) { return tween->_nested || tween->_killed; });
}

void TweenRunner::DropAll() {
    // Empties the list before releasing anything, so the loop is not disturbed if a Release leads
    // to a new tween.
    for (const Ref<Tween>& tween : std::exchange(running, {})) {
        tween->Release();
    }
}

}

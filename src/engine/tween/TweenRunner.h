#pragma once

#include "engine/tween/Tween.h"

namespace engine {

/// Keeps the running tweens and advances them from the frame loop.
class TweenRunner {
public:
    static void Add(const Ref<Tween>& tween);
    /// Advances the tweens of one mode. Those made meanwhile wait for the next time.
    static void Advance(TweenUpdate mode, float delta, float unscaledDelta);
    static void Collect(Handle<Object> target, std::vector<Ref<Tween>>& found);
    /// Forgets the tweens that have ended or gone into a sequence. Not legal inside a tween's callback.
    static void DropFinished();
    static void DropAll();
};

}

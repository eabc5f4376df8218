/*
 * Each wait is a coroutine that tests its clock or condition before yielding, so one that is
 * already satisfied ends without costing a frame or step.
 */
#include "core/routines/Wait.h"

#include "engine/scene/Time.h"

namespace game::Wait {

Routine Realtime(float seconds) {
    const double end = Time::Real() + seconds;
    while (Time::Real() < end) {
        co_yield NextFrame;
    }
}

Routine InFixedUpdate(float seconds) {
    // At a FixedStep of 0.02, 0.05 seconds takes three steps.
    while (seconds > 0) {
        co_yield ForFixedUpdate;
        seconds -= Time::FixedStep;
    }
}

Routine Until(Condition condition) {
    while (condition()) {
        co_yield ForFixedUpdate;
    }
}

Routine UntilNot(Condition condition) {
    while (!condition()) {
        co_yield ForFixedUpdate;
    }
}

Routine FramesUntil(Condition condition) {
    while (!condition()) {
        co_yield NextFrame;
    }
}

}

/*
 * Holds the three finger events that InputFeed raises and others subscribe to; a reset drops all
 * their subscribers.
 */
#include "engine/input/Touch.h"

#include "engine/object/Statics.h"

namespace engine::Touch {

namespace {

Event<const Finger&> fingerDown;
Event<const Finger&> fingerMove;
Event<const Finger&> fingerUp;

}

ON_RESET {
    fingerDown.Clear();
    fingerMove.Clear();
    fingerUp.Clear();
}

Event<const Finger&>& OnFingerDown() {
    return fingerDown;
}

Event<const Finger&>& OnFingerMove() {
    return fingerMove;
}

Event<const Finger&>& OnFingerUp() {
    return fingerUp;
}

}

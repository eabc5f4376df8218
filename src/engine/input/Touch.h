#pragma once

#include "engine/input/Finger.h"
#include "engine/object/Event.h"

/// What each finger does, raised as a frame begins. Always on, and the mouse always counts as a finger.
namespace engine::Touch {

Event<const Finger&>& OnFingerDown();
Event<const Finger&>& OnFingerMove();

/// Also for a finger that is cancelled.
Event<const Finger&>& OnFingerUp();

}

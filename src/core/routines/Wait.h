#pragma once

#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Routine.h"

#include <functional>

/// Small waits to `co_yield`. Each looks at its clock or condition at once, and may end without waiting.
namespace game::Wait {

using Condition = std::function<bool()>;

inline constexpr WaitInstruction ForEndOfFrame = EndOfFrame;
inline constexpr WaitInstruction ForFixedUpdate = NextFixedStep;

/// Checks real time once a frame.
Routine Realtime(float seconds);
/// Counts the seconds down in fixed steps.
Routine InFixedUpdate(float seconds);
/// Waits in fixed steps WHILE the condition holds.
Routine Until(Condition condition);
/// Waits in fixed steps while the condition does not hold.
Routine UntilNot(Condition condition);
/// Checks the condition once a frame and waits while it does not hold. Unlike UntilNot it goes on while the time
/// scale is 0 (a pause, a result screen), for waits on the network or on real time.
Routine FramesUntil(Condition condition);

}

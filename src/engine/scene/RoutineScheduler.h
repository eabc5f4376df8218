#pragma once

#include "engine/scene/Routine.h"

namespace engine {

class Component;

/// Resumes the routines that were started on components, in the order in which they were started.
class RoutineScheduler {
public:
    enum class Pass { Frame, FixedStep, EndOfFrame };

    static RoutineHandle Start(Component& host, Routine routine);
    static void Stop(const Component& host, RoutineHandle routine);
    static void StopAll(const Component& host);
    static void Resume(Pass pass);

private:
    static void Step(size_t index);
    static void End(size_t index);
};

}

#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// The method calls that components have scheduled for later.
class DelayedCalls {
public:
    using Method = void (Component::*)();

    /// A period of 0 calls once.
    static void Add(Component& target, Method method, float delay, float period);
    /// A null method stands for all.
    static void Cancel(const Component& target, Method method);
    static bool IsPending(const Component& target, Method method);
    /// Makes the calls that are due; a repeating one at most once a frame.
    static void Run();
};

}

/*
 * Keeps one list of method calls with due times and makes them from Run. Cancelling or finishing a
 * call empties its Target and leaves the entry in place, since both can happen while Run walks the
 * list; the next Run erases such entries first.
 */
#include "engine/scene/DelayedCalls.h"

#include "engine/object/Statics.h"
#include "engine/scene/Clock.h"
#include "engine/scene/ComponentGuard.h"

#include <algorithm>

namespace engine {
namespace {

struct Call {
    Handle<Component> Target;  ///< Empty once the call is made or cancelled.
    DelayedCalls::Method Method = nullptr;
    double DueTime = 0.0;
    float Period = 0.0f;

    bool Matches(const Component& target, DelayedCalls::Method method) const {
        return Target == &target && (!method || Method == method);
    }
};

std::vector<Call> calls;

ON_RESET {
    calls.clear();
}

}

void DelayedCalls::Add(Component& target, Method method, float delay, float period) {
    calls.push_back({target, method, Clock::Main.Now() + delay, period});
}

void DelayedCalls::Cancel(const Component& target, Method method) {
    for (Call& call : calls) {
        if (call.Matches(target, method)) {
            call.Target = nullptr;
        }
    }
}

bool DelayedCalls::IsPending(const Component& target, Method method) {
    return std::ranges::any_of(calls, [&](const Call& call) { return call.Matches(target, method); });
}

void DelayedCalls::Run() {
    std::erase_if(calls, [](const Call& call) { return !call.Target; });
    // Calls added by the methods below lie past count and wait for the next Run.
    const size_t count = calls.size();
    for (size_t index = 0; index < count; ++index) {
        const Call call = calls[index];
        if (!call.Target || call.DueTime > Clock::Main.Scaled + ClockTolerance) {
            continue;
        }
        if (call.Period > 0.0f) {
            // Keeps the rhythm but does not make up for missed calls: due at 1.0 with period 0.1,
            // the next is 1.1 at time 1.02, but 1.5 at time 1.5.
            calls[index].DueTime = std::max(call.DueTime + call.Period, Clock::Main.Scaled);
        } else {
            // Emptied before the call, so the method no longer counts as pending while it runs.
            calls[index].Target = nullptr;
        }
        Component& target = *call.Target;
        GuardComponent(target, [&] { (target.*call.Method)(); });
    }
}

}

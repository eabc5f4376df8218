#include "engine/scene/RoutineScheduler.h"

#include "engine/object/Statics.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentGuard.h"

#include <algorithm>

namespace engine {
namespace {

using Kind = WaitInstruction::Kind;

struct Entry {
    uint64_t Id = 0;
    Component* Host = nullptr;  ///< Null once the routine has ended. A host stops its routines before it goes.
    Routine Body;               ///< Moved out while it is being stepped, as the list may grow meanwhile.
    bool* StopFlag = nullptr;   ///< Set while it is being stepped.
    Kind Until = Kind::NextFrame;
    int YieldedInFrame = 0;
    uint32_t YieldedInStep = 0;
    double DueTime = 0.0;
};

std::vector<Entry> entries;
uint64_t lastId = 0;

ON_RESET {
    entries.clear();
}

/// The index of a routine that is still running, or -1.
ptrdiff_t IndexOf(RoutineHandle routine) {
    const auto found = std::ranges::lower_bound(entries, routine.Id, {}, &Entry::Id);
    return found != entries.end() && found->Id == routine.Id && found->Host ? found - entries.begin() : -1;
}

void Suspend(Entry& entry, WaitInstruction wait) {
    const Clock& clock = Clock::Main;
    entry.Until = wait.Until;
    entry.YieldedInFrame = clock.FrameCount;
    entry.YieldedInStep = clock.StepCount;
    entry.DueTime = (wait.Until == Kind::RealSeconds ? clock.Real : clock.Now()) + wait.Seconds - ClockTolerance;
}

bool IsDue(const Entry& entry, RoutineScheduler::Pass pass) {
    const Clock& clock = Clock::Main;
    const bool isLaterFrame = pass == RoutineScheduler::Pass::Frame && clock.FrameCount > entry.YieldedInFrame;
    switch (entry.Until) {
    case Kind::NextFrame:
        return isLaterFrame;
    case Kind::Seconds:
        return isLaterFrame && clock.Scaled >= entry.DueTime;
    case Kind::RealSeconds:
        return isLaterFrame && clock.Real >= entry.DueTime;
    case Kind::FixedStep:
        return pass == RoutineScheduler::Pass::FixedStep && clock.StepCount > entry.YieldedInStep;
    case Kind::EndOfFrame:
        return pass == RoutineScheduler::Pass::EndOfFrame;
    }
    return false;
}

}

bool RoutineHandle::IsRunning() const {
    return IndexOf(*this) >= 0;
}

RoutineHandle RoutineScheduler::Start(Component& host, Routine routine) {
    const size_t index = entries.size();
    entries.push_back({.Id = ++lastId, .Host = &host, .Body = std::move(routine)});
    ++host._routineCount;
    Step(index);
    return entries[index].Host ? RoutineHandle{entries[index].Id} : RoutineHandle{};
}

void RoutineScheduler::Stop(const Component& host, RoutineHandle routine) {
    const ptrdiff_t index = IndexOf(routine);
    if (index >= 0 && entries[index].Host == &host) {
        End(index);
    }
}

void RoutineScheduler::StopAll(const Component& host) {
    const size_t count = entries.size();
    for (size_t index = 0; index < count && host._routineCount > 0; ++index) {
        if (entries[index].Host == &host) {
            End(index);
        }
    }
}

void RoutineScheduler::Resume(Pass pass) {
    std::erase_if(entries, [](const Entry& entry) { return !entry.Host; });
    const size_t count = entries.size();
    for (size_t index = 0; index < count; ++index) {
        if (entries[index].Host && IsDue(entries[index], pass)) {
            Step(index);
        }
    }
}

void RoutineScheduler::Step(size_t index) {
    Routine body = std::move(entries[index].Body);
    bool stopped = false;
    bool goesOn = false;
    entries[index].StopFlag = &stopped;
    GuardComponent(*entries[index].Host, [&] { goesOn = body.StepThrough(stopped); });
    entries[index].StopFlag = nullptr;
    if (stopped) {
        return;
    }
    if (goesOn) {
        Suspend(entries[index], body.Current());
        entries[index].Body = std::move(body);
    } else {
        End(index);
    }
}

void RoutineScheduler::End(size_t index) {
    Entry& entry = entries[index];
    --std::exchange(entry.Host, nullptr)->_routineCount;
    if (entry.StopFlag) {
        *entry.StopFlag = true;
    }
    const Routine destroyedOnReturn = std::move(entry.Body);
}

}

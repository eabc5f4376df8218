#pragma once

#include "engine/object/Ref.h"

#include <coroutine>
#include <exception>

namespace engine {

/// When a routine wants to go on.
struct WaitInstruction {
    enum class Kind { NextFrame, Seconds, RealSeconds, FixedStep, EndOfFrame };

    Kind Until = Kind::NextFrame;
    float Seconds = 0.0f;
};

constexpr WaitInstruction NextFrame = {};
constexpr WaitInstruction NextFixedStep = {WaitInstruction::Kind::FixedStep};
constexpr WaitInstruction EndOfFrame = {WaitInstruction::Kind::EndOfFrame};

/// Scaled time. Even 0 waits a frame.
constexpr WaitInstruction WaitSeconds(float seconds) {
    return {WaitInstruction::Kind::Seconds, seconds};
}

constexpr WaitInstruction WaitRealSeconds(float seconds) {
    return {WaitInstruction::Kind::RealSeconds, seconds};
}

/// Work that is spread over time: a coroutine that does `co_yield WaitSeconds(1)`, or `co_yield` another routine to
/// run that to its end. It does nothing until it is started on a component or stepped by hand.
///
/// Write it as a named function that takes its arguments by value (Ref and Handle, never a reference), never as a
/// capturing lambda. A routine that is a method of an Object keeps that object in memory.
class [[nodiscard]] Routine {
public:
    class promise_type;

    Routine() = default;
    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    /// False for an empty one, which ends at its first step.
    explicit operator bool() const { return _frame != nullptr; }

    /// Runs up to the next yield. Returns false at the end, and ever after. Throws what the routine throws.
    bool Step();
    /// The routine that the last step yielded; empty when it yielded a wait.
    Routine TakeNested();
    /// The wait that the last step yielded.
    WaitInstruction Current() const;

    /// As Step, but runs the yielded routines too, so that Current is always a wait. If the flag is set meanwhile, no
    /// further routine is entered or returned to.
    bool StepThrough(const bool& stopped = false);

private:
    explicit Routine(std::coroutine_handle<promise_type> frame) : _frame(frame) {}

    std::coroutine_handle<promise_type> _frame;
};

class Routine::promise_type {
public:
    promise_type() = default;

    template <class Self, class... Args>
        requires std::is_convertible_v<Self*, const Object*>
    explicit promise_type(Self& self, Args&...) {
        Keep(self);
    }

    /// Frames are recycled, so that starting a routine seldom allocates.
    static void* operator new(size_t size);
    static void operator delete(void* frame, size_t size);

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(WaitInstruction wait);
    std::suspend_always yield_value(Routine nested);
    void return_void() {}
    void unhandled_exception() { _failure = std::current_exception(); }

private:
    friend class Routine;

    void Keep(const Object& self);

    Ref<Object> _self;
    WaitInstruction _wait;
    Routine _nested;
    std::exception_ptr _failure;
};

/// Names a routine that was started on a component. The default, and that of one which ended at once, tests false.
struct RoutineHandle {
    uint64_t Id = 0;

    explicit operator bool() const { return Id != 0; }
    bool operator==(const RoutineHandle&) const = default;
    bool IsRunning() const;
};

}

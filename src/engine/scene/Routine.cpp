/*
 * Steps coroutines by hand and owns their frames, which are taken from a pool and given back to
 * it. A yield leaves either a wait or a nested routine in the promise, where Step's caller picks
 * it up. StepThrough follows nested routines down to the innermost wait.
 */
#include "engine/scene/Routine.h"

#include "engine/object/SizedFreeLists.h"

namespace engine {
namespace {

/// Freed coroutine frames, kept for the next routines.
constinit SizedFreeLists<64, 32> framePool;

}

Routine& Routine::operator=(Routine&& other) noexcept {
    // The old frame ends up in the local and is destroyed with it; assigning a routine to itself
    // leaves it whole.
    Routine taken = std::move(other);
    std::swap(_frame, taken._frame);
    return *this;
}

Routine::~Routine() {
    if (_frame) {
        _frame.destroy();
    }
}

bool Routine::Step() {
    if (!_frame || _frame.done()) {
        return false;
    }
    // A copy, because the routine's own code may move this object.
    const std::coroutine_handle<promise_type> frame = _frame;
    promise_type& promise = frame.promise();
    // Clears what the previous yield left, so that a yielded routine does not come with a stale
    // wait.
    promise._nested = {};
    promise._wait = NextFrame;
    frame.resume();
    if (promise._failure) {
        std::rethrow_exception(std::exchange(promise._failure, nullptr));
    }
    return !frame.done();
}

Routine Routine::TakeNested() {
    return _frame ? std::move(_frame.promise()._nested) : Routine();
}

WaitInstruction Routine::Current() const {
    return _frame ? _frame.promise()._wait : NextFrame;
}

bool Routine::StepThrough(const bool& stopped) {
    if (!_frame) {
        return false;
    }
    promise_type& promise = _frame.promise();
    do {
        // The innermost routine runs first. Only when it has ended does this one step on, and a
        // routine it then yields is entered in the same call.
        if (promise._nested.StepThrough(stopped)) {
            promise._wait = promise._nested.Current();
            return true;
        }
        if (stopped || !Step()) {
            return false;
        }
    } while (promise._nested && !stopped);
    return true;
}

void* Routine::promise_type::operator new(size_t size) {
    return framePool.Take(size);
}

void Routine::promise_type::operator delete(void* frame, size_t size) {
    framePool.Give(frame, size);
}

std::suspend_always Routine::promise_type::yield_value(WaitInstruction wait) {
    _wait = wait;
    return {};
}

std::suspend_always Routine::promise_type::yield_value(Routine nested) {
    _nested = std::move(nested);
    return {};
}

void Routine::promise_type::Keep(const Object& self) {
    if (RefBase::CanOwn(self)) {
        _self = const_cast<Object*>(&self);
    }
}

}

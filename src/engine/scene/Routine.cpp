#include "engine/scene/Routine.h"

#include <new>

namespace engine {
namespace {

/// Keeps freed coroutine frames for reuse, in lists by size. Off under AddressSanitizer, which must see each free.
class FramePool {
public:
    void* Take(size_t size) {
        if (!IsPooled(size)) {
            return ::operator new(size);
        }
        FreeFrame*& first = _lists[ClassOf(size)];
        return first ? std::exchange(first, first->Next) : ::operator new(ClassOf(size) * Granule);
    }

    void Give(void* frame, size_t size) {
        if (!IsPooled(size)) {
            ::operator delete(frame);
            return;
        }
        FreeFrame*& first = _lists[ClassOf(size)];
        first = new (frame) FreeFrame{first};
    }

private:
    struct FreeFrame {
        FreeFrame* Next;
    };

    static constexpr size_t Granule = 64;
    static constexpr size_t ClassCount = 32;

    static size_t ClassOf(size_t size) { return (size + Granule - 1) / Granule; }
    static bool IsPooled(size_t size) { return !__has_feature(address_sanitizer) && ClassOf(size) < ClassCount; }

    FreeFrame* _lists[ClassCount] = {};
};

constinit FramePool framePool;

}

Routine& Routine::operator=(Routine&& other) noexcept {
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

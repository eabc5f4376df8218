/*
 * Lets a range-based for drive a coroutine. The coroutine starts suspended; begin and ++ resume it
 * up to its next co_yield, which parks the element in the promise, where the iterator reads it.
 * The sequence owns the coroutine frame, and iterators only borrow it, so they must not outlive
 * it.
 */
#pragma once

#include <coroutine>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

namespace game {

/// A single-pass sequence whose elements a coroutine finds as they are read. Whatever it walks must outlive it.
template <class T>
class LazySequence {
public:
    struct promise_type {
        std::optional<T> Current;

        LazySequence get_return_object() { return LazySequence(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        // Stays suspended at the end, so that the frame still exists when done is asked and when
        // the destructor destroys it.
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(T value) {
            Current = std::move(value);
            return {};
        }
        void return_void() {}
        void unhandled_exception() { throw; }
    };
    using Coroutine = std::coroutine_handle<promise_type>;

    struct Iterator {
        Coroutine Source;

        const T& operator*() const { return *Source.promise().Current; }
        void operator++() { Source.resume(); }
        bool operator==(std::default_sentinel_t) const { return Source.done(); }
    };

    LazySequence(LazySequence&& other) noexcept : _coroutine(std::exchange(other._coroutine, {})) {}
    ~LazySequence() {
        if (_coroutine) {
            _coroutine.destroy();
        }
    }

    // Advances the coroutine instead of restarting it, so a second call skips the element that was
    // current.
    Iterator begin() const {
        if (!_coroutine.done()) {
            _coroutine.resume();
        }
        return {_coroutine};
    }
    std::default_sentinel_t end() const { return {}; }

    /// Reads the rest of the sequence.
    std::vector<T> ToList() const {
        std::vector<T> list;
        for (const T& element : *this) {
            list.push_back(element);
        }
        return list;
    }

private:
    explicit LazySequence(Coroutine coroutine) : _coroutine(coroutine) {}

    Coroutine _coroutine;
};

}

/*
 * Holds a value and raises an event with it on each Set. Writing to Value directly changes the
 * number without telling the subscribers.
 */
#pragma once

#include "core/values/IValue.h"
#include "engine/object/Event.h"

namespace game {

/// A value that tells its subscribers of every Set, also of one that changes nothing.
template <class T>
class ObservableValue : public IMutableValue<T> {
public:
    using Handler = std::function<void(T)>;

    T Value = {};
    Event<T> OnChanged;

    ObservableValue() = default;
    explicit ObservableValue(Handler handler) : ObservableValue(T{}, std::move(handler)) {}

    // The handler is added after Value has its first content and nothing is raised here, so it
    // doesn't hear of the initial value.
    explicit ObservableValue(T value, Handler handler = {}) : Value(value) {
        if (handler) {
            OnChanged.Add(std::move(handler));
        }
    }

    void Set(T value) override {
        // Stored before the event is raised, so a handler that calls Get already reads the new
        // value.
        Value = value;
        OnChanged.Raise(value);
    }

    T Get() override { return Value; }
    std::vector<Ref<IValue>> Inputs() override { return {}; }
};

using FloatObservableValue = ObservableValue<float>;
using Vector2ObservableValue = ObservableValue<Vector2>;
using Vector3ObservableValue = ObservableValue<Vector3>;

}

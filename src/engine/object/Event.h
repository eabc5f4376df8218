#pragma once

#include "engine/object/Handle.h"

#include <array>
#include <cstring>
#include <functional>
#include <vector>

namespace engine {

/// Something to do later. Test it before calling: an empty one throws.
using Callback = std::function<void()>;

/// Names one subscription, so that a lambda can be removed again. The default names none.
enum class Subscription : uint64_t { None };

/// The subscriber list of an Event, which needs to know nothing of its arguments.
class EventBase {
public:
    EventBase() = default;
    EventBase(const EventBase& other);
    EventBase& operator=(const EventBase& other);
    ~EventBase() { Release(); }

    /// Whether raising it would call anyone.
    bool HasSubscribers() const;
    void Remove(Subscription subscription);
    /// Drops every subscriber. The list keeps its room, so that an object used again subscribes without allocating.
    void Clear();

    /// Removes every subscription that was made with this target.
    template <class Target>
    void RemoveAll(Target&& target) {
        if (const Object* object = AddressOf(target)) {
            RemoveAllOf(object->Identity());
        }
    }

protected:
    using MethodBytes = std::array<std::byte, 2 * sizeof(void*)>;

    struct Subscriber {
        ObjectId Owner;  ///< Skipped once it is gone; the default means no owner.
        void* Target = nullptr;
        MethodBytes Method = {};
        void (*Call)() = nullptr;
        Ref<Object> Kept;
        Subscription Id = Subscription::None;

        bool IsLive() const { return Owner.Slot == 0 || Owner.IsAlive(); }
    };

    /// Shared with the raises in progress and copied before a change, so that raising allocates nothing.
    struct List {
        int Users = 1;
        std::vector<Subscriber> Subscribers;
    };

    template <class Method>
    static MethodBytes BytesOf(Method method) {
        static_assert(sizeof(Method) <= sizeof(MethodBytes));
        MethodBytes bytes = {};
        std::memcpy(bytes.data(), &method, sizeof(Method));
        return bytes;
    }

    Subscription Append(Subscriber subscriber);
    void RemoveLast(ObjectId owner, const MethodBytes& method);

    List* _list = nullptr;

private:
    void Release();
    void RemoveAllOf(ObjectId owner);
    std::vector<Subscriber>& Edit();
};

/// A list of subscribers, called in subscription order. A raise works on a snapshot: changes made meanwhile count from
/// the next one. Duplicates are allowed. An error thrown by a subscriber goes to whoever raised the event.
///
/// A subscriber takes the event's arguments or none. A target is a pointer, a reference, a Ref or a Handle.
template <class... Args>
class Event : public EventBase {
public:
    using EventBase::Remove;

    /// Subscribes a method of the target, or a lambda, for as long as the target lives. Does not keep it alive.
    template <class Target, class Function>
    Subscription Add(Target&& target, Function function) {
        auto* object = AddressOf(target);
        if (!object) {
            ThrowEmptyReference();
        }
        Subscriber subscriber = Bind(object, std::move(function));
        subscriber.Owner = static_cast<const Object*>(object)->Identity();
        return Append(std::move(subscriber));
    }

    /// Subscribes a method and keeps its object alive until it is removed: for workers that nothing else owns.
    template <class Target, class Method>
    Subscription AddOwned(Target&& target, Method method) {
        const Subscription subscription = Add(target, method);
        _list->Subscribers.back().Kept = AddressOf(target);
        return subscription;
    }

    /// Subscribes a lambda or a function until it is removed.
    template <class Function>
    Subscription Add(Function function) {
        return Append(BindFunction(std::move(function)));
    }

    /// Removes the latest subscription of this method of this target, if there is one.
    template <class Target, class Method>
    void Remove(Target&& target, Method method) {
        if (const Object* object = AddressOf(target)) {
            RemoveLast(object->Identity(), BytesOf(method));
        }
    }

    template <class... Parameters>
    void Remove(void (*function)(Parameters...)) {
        RemoveLast({}, BytesOf(function));
    }

    void Raise(Args... args) const {
        if (!_list) {
            return;
        }
        const Event snapshot = *this;
        for (const Subscriber& subscriber : snapshot._list->Subscribers) {
            if (subscriber.IsLive()) {
                reinterpret_cast<Caller>(subscriber.Call)(subscriber, args...);
            }
        }
    }

    void operator()(Args... args) const { Raise(static_cast<Args&&>(args)...); }

private:
    using Caller = void (*)(const Subscriber&, Args&...);

    template <class Function>
    struct Closure final : Object {
        explicit Closure(Function function) : Body(std::move(function)) {}
        Function Body;
    };

    template <class T, class Function>
    static Subscriber Bind(T* object, Function function) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            const Caller call = [](const Subscriber& subscriber, Args&... args) {
                Function method;
                std::memcpy(&method, subscriber.Method.data(), sizeof(Function));
                T* target = static_cast<T*>(subscriber.Target);
                if constexpr (std::is_invocable_v<Function, T*, Args&...>) {
                    (target->*method)(args...);
                } else {
                    (target->*method)();
                }
            };
            Subscriber subscriber;
            subscriber.Target = const_cast<std::remove_const_t<T>*>(object);
            subscriber.Method = BytesOf(function);
            subscriber.Call = reinterpret_cast<void (*)()>(call);
            return subscriber;
        } else {
            return BindFunction(std::move(function));
        }
    }

    template <class Function>
    static Subscriber BindFunction(Function function) {
        const Caller call = [](const Subscriber& subscriber, Args&... args) {
            Function& body = *static_cast<Function*>(subscriber.Target);
            if constexpr (std::is_invocable_v<Function&, Args&...>) {
                body(args...);
            } else {
                body();
            }
        };
        Subscriber subscriber;
        if constexpr (std::is_pointer_v<Function>) {
            subscriber.Method = BytesOf(function);
        }
        const auto closure = New<Closure<Function>>(std::move(function));
        subscriber.Target = &closure->Body;
        subscriber.Call = reinterpret_cast<void (*)()>(call);
        subscriber.Kept = closure;
        return subscriber;
    }
};

}

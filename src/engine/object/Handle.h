#pragma once

#include "engine/object/Ref.h"

namespace engine {

/// Refers to an object without owning it: every reference to a scene object or a component, and every pointer back to
/// an owner. T may be only declared. Tests false once the target is gone; using it then throws. Copying one is free,
/// and it keeps its identity after the target's end, so it is a sound map key.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Handle(U* object) : _pointer(object), _identity(IdentityOf(object)) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Handle(U& object) : Handle(&object) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Handle(const Ref<U>& ref) : _pointer(ref.Get()), _identity(IdentityOf(ref.AsObject())) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Handle(const Handle<U>& other) : _pointer(other.Get()), _identity(other.Identity()) {}

    explicit operator bool() const { return _identity.IsAlive() && _pointer; }
    ObjectId Identity() const { return _identity; }

    /// The target, or null when it is gone. Not to be kept beyond the call.
    T* Get() const { return _identity.IsAlive() ? _pointer : nullptr; }
    T& operator*() const { return *operator->(); }

    T* operator->() const {
        if (!*this) [[unlikely]] {
            ThrowEmptyReference();
        }
        return _pointer;
    }

    template <class U>
    bool operator==(const Handle<U>& other) const {
        return _identity == other.Identity();
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return _identity == IdentityOf(other.AsObject());
    }

    bool operator==(const Object* object) const { return _identity == IdentityOf(object); }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    static ObjectId IdentityOf(const Object* object) { return object ? object->Identity() : ObjectId{}; }

    T* _pointer = nullptr;
    ObjectId _identity;
};

template <class T>
Handle(T*) -> Handle<T>;
template <class T>
Handle(const Ref<T>&) -> Handle<T>;
template <class T>
    requires std::is_base_of_v<Object, T>
Handle(T&) -> Handle<T>;

template <class T, class U>
Handle<T> Cast(const Handle<U>& handle) {
    return Cast<T>(handle.Get());
}

/// The address of an object that is given as a pointer, a reference, a Ref or a Handle.
template <class Target>
auto* AddressOf(Target&& target) {
    using Plain = std::remove_cvref_t<Target>;
    if constexpr (std::is_pointer_v<Plain>) {
        return target;
    } else if constexpr (std::is_base_of_v<Object, Plain>) {
        return &target;
    } else {
        return target.Get();
    }
}

/// Whether an object, given in any form, is present and is a T.
template <class T, class Target>
bool Is(Target&& target) {
    return Cast<T>(AddressOf(target)) != nullptr;
}

}

template <class T>
struct std::hash<engine::Handle<T>> {
    size_t operator()(const engine::Handle<T>& handle) const { return handle.Identity().Key(); }
};

#pragma once

#include "engine/object/Object.h"

#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

template <class T>
class Handle;

/// The counting half of Ref, which needs to know nothing of the object's type.
class RefBase {
public:
    /// The object whatever its type; null only when the Ref is empty.
    Object* AsObject() const { return _object; }
    explicit operator bool() const { return _object && !_object->_destroyed; }
    bool operator==(const RefBase& other) const { return _object == other._object; }

    /// False for an object on the stack or inside another one, which no Ref can keep alive.
    static bool CanOwn(const Object& object) { return object._madeByNew; }

protected:
    RefBase() = default;
    RefBase(const RefBase& other) : RefBase(other._object) {}
    RefBase(RefBase&& other) noexcept : _object(std::exchange(other._object, nullptr)) {}

    explicit RefBase(const Object* object) : _object(const_cast<Object*>(object)) {
        if (_object) {
            _object->Retain();
        }
    }

    ~RefBase() {
        if (_object) {
            _object->Release();
        }
    }

    /// Takes over the count that an object is born with.
    void Adopt(Object& object) {
        _object = &object;
        _object->_madeByNew = true;
    }

    Object* _object = nullptr;
};

/// Shares ownership of a plain object or an asset. T may be only declared. Tests false when empty or when the object
/// was destroyed; using an empty one throws. A cycle of Refs leaks: point back to an owner with a Handle.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const Ref&) = default;
    Ref(Ref&& other) noexcept : RefBase(std::move(other)), _pointer(std::exchange(other._pointer, nullptr)) {}

    /// Joins the owners of an object that was made by New.
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U* object) : RefBase(object), _pointer(object) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U& object) : Ref(&object) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : RefBase(other), _pointer(other._pointer) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Handle<U>& handle) : Ref(handle.Get()) {}

    Ref& operator=(Ref other) noexcept {
        std::swap(_object, other._object);
        std::swap(_pointer, other._pointer);
        return *this;
    }

    /// The object, or null when the Ref tests false. Not to be kept beyond the call.
    T* Get() const { return *this ? _pointer : nullptr; }
    T& operator*() const { return *operator->(); }

    T* operator->() const {
        if (!_pointer) [[unlikely]] {
            ThrowEmptyReference();
        }
        return _pointer;
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return _object == other.AsObject();
    }

    bool operator==(const Object* object) const { return _object == object; }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    template <class>
    friend class Ref;
    template <class U, class... Args>
    friend Ref<U> New(Args&&...);

    T* _pointer = nullptr;
};

/// Makes an object and gives the first Ref to it.
template <class T, class... Args>
Ref<T> New(Args&&... args) {
    Ref<T> ref;
    ref._pointer = new T(std::forward<Args>(args)...);
    ref.Adopt(*ref._pointer);
    return ref;
}

template <class T, class U>
Ref<T> Cast(const Ref<U>& ref) {
    return Cast<T>(ref.AsObject());
}

}

template <class T>
struct std::hash<engine::Ref<T>> {
    size_t operator()(const engine::Ref<T>& ref) const { return std::hash<const void*>()(ref.AsObject()); }
};

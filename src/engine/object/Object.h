#pragma once

#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace engine {

/// Names one object for good: a slot is reused, but never under the same generation. The default names nothing.
struct ObjectId {
    uint32_t Slot = 0;
    uint32_t Generation = 0;

    bool IsAlive() const { return Generations[Slot] == Generation; }
    uint64_t Key() const { return uint64_t{Generation} << 32 | Slot; }
    bool operator==(const ObjectId&) const = default;

    /// The current generation of every slot.
    static uint32_t* Generations;
};

/// The base of whatever a Ref or a Handle refers to. Make one with New<T>(). Derive from it virtually, in classes
/// and interfaces alike. A copy is a new object with an identity of its own. Main thread only.
///
/// An object stops being alive when it is destroyed or loses its last Ref. Its memory stays until the end of the
/// frame, so `this` is valid for the rest of any call.
class Object {
public:
    Object();
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    ObjectId Identity() const { return _identity; }
    bool IsDestroyed() const { return _destroyed; }

    /// Frees the objects that lost their last Ref. The frame loop calls it; it is not legal inside a callback.
    static void FreeUnowned();
    /// How many objects exist, those waiting to be freed included.
    static size_t LiveCount();

protected:
    /// From now on every Handle and Ref to this object tests false.
    void MarkDestroyed();

private:
    friend class RefBase;

    void Retain() {
        if (_owners++ == 0) {
            Rescue();
        }
    }

    void Release() {
        if (--_owners == 0) {
            Abandon();
        }
    }

    void Rescue();
    void Abandon();

    ObjectId _identity;
    uint32_t _owners = 1;
    bool _destroyed = false;
    bool _madeByNew = false;
    bool _waitsToBeFreed = false;
};

[[noreturn]] void ThrowEmptyReference();

/// Remembers, for each dynamic type met, where one target type lies inside it: far cheaper than dynamic_cast.
class CastCache {
public:
    void* Cast(Object& object, void* (*search)(Object&));

private:
    struct Entry {
        const void* VirtualTable = nullptr;
        ptrdiff_t Offset = 0;
    };

    static constexpr size_t Size = 64;
    Entry _entries[Size] = {};
};

/// The object as a T (a class or an interface), or null when it is none or is not one.
template <class T>
T* Cast(Object* object) {
    static constinit CastCache cache;
    const auto search = [](Object& candidate) -> void* { return dynamic_cast<T*>(&candidate); };
    return object ? static_cast<T*>(cache.Cast(*object, search)) : nullptr;
}

template <class T>
const T* Cast(const Object* object) {
    return Cast<T>(const_cast<Object*>(object));
}

}

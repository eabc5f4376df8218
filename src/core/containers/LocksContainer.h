#pragma once

#include "engine/object/Event.h"
#include "engine/reflect/TypeInfo.h"

namespace game {

/// A lock that holds while anyone holds it. It is a set, not a counter: locking twice needs one Unlock.
class LocksContainer {
public:
    /// An object, told apart by identity and not kept alive, or a text, told apart by value.
    class Requester {
    public:
        Requester(const Object& object) : _object(object.Identity()) {}
        Requester(const Object* object) : _object(object ? object->Identity() : ObjectId{}) {}
        Requester(const RefBase& object) : Requester(object.AsObject()) {}
        template <class T>
        Requester(const Handle<T>& object) : _object(object.Identity()) {}
        Requester(std::string text) : _text(std::move(text)) {}
        Requester(const char* text) : _text(text) {}

        bool operator==(const Requester&) const = default;

    private:
        ObjectId _object;
        std::string _text;
    };

    Event<> OnUnlock;  ///< The last requester let go.
    Event<> OnLock;    ///< The first requester took it.

    bool IsLocked() const { return !_requesters.empty(); }
    void Lock(const Requester& requester);
    void Unlock(const Requester& requester);
    /// Frees the lock silently and drops all subscribers.
    void Reset();

private:
    std::vector<Requester> _requesters;
};

}

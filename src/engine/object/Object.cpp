/*
 * Gives each object a slot and a generation, and keeps the table of generations that ids are
 * tested against. Losing the last Ref marks the slot as not alive and queues the object.
 * FreeUnowned later deletes it, or leaves it alone if a new Ref has taken it up meanwhile. The
 * destructor advances the generation before it offers the slot for reuse, so that ids of the old
 * object do not match the next one.
 */
#include "engine/object/Object.h"

#include "engine/object/Error.h"

#include <cstring>
#include <vector>

namespace engine {
namespace {

/// Set in a slot's generation while its object exists but is not alive.
constexpr uint32_t NotAlive = 1u << 31;

// Lets a default id be tested before the first object exists: its generation 0 differs from
// NotAlive, so it reads as gone.
uint32_t noSlots[] = {NotAlive};

struct Registry {
    // Slot 0 is taken from the start and never handed out, as it belongs to the empty id.
    std::vector<uint32_t> Generations = {NotAlive};
    std::vector<uint32_t> FreeSlots;
    std::vector<Object*> Unowned;
};

/// Never destroyed: statics of other files release their objects at exit.
Registry& TheRegistry() {
    static Registry& registry = *new Registry;
    return registry;
}

}

constinit uint32_t* ObjectId::Generations = noSlots;

Object::Object() {
    Registry& registry = TheRegistry();
    if (registry.FreeSlots.empty()) {
        registry.FreeSlots.push_back(static_cast<uint32_t>(registry.Generations.size()));
        registry.Generations.push_back(0);
        // The push may have moved the table, so the pointer that IsAlive reads must be renewed.
        ObjectId::Generations = registry.Generations.data();
    }
    const uint32_t slot = registry.FreeSlots.back();
    registry.FreeSlots.pop_back();
    _identity = {slot, registry.Generations[slot]};
}

Object::~Object() {
    // Generation 5, stored here as 5 with or without the NotAlive bit, becomes 6. The mask wraps
    // the highest generation to 0 and keeps the bit clear.
    ObjectId::Generations[_identity.Slot] = (_identity.Generation + 1) & ~NotAlive;
    TheRegistry().FreeSlots.push_back(_identity.Slot);
}

void Object::FreeUnowned() {
    std::vector<Object*>& unowned = TheRegistry().Unowned;
    // A destructor may release further Refs and so add to this list, hence the loop until it is
    // empty instead of an iteration.
    while (!unowned.empty()) {
        Object* object = unowned.back();
        unowned.pop_back();
        if (object->_owners == 0) {
            delete object;
        } else {
            object->_waitsToBeFreed = false;
        }
    }
}

size_t Object::LiveCount() {
    const Registry& registry = TheRegistry();
    // The one taken off is the reserved slot: 4 generations with 1 free slot mean 2 objects.
    return registry.Generations.size() - registry.FreeSlots.size() - 1;
}

void Object::MarkDestroyed() {
    _destroyed = true;
    ObjectId::Generations[_identity.Slot] |= NotAlive;
}

void Object::Rescue() {
    // A destroyed object stays not alive even when a new Ref takes it up.
    if (!_destroyed) {
        ObjectId::Generations[_identity.Slot] = _identity.Generation;
    }
}

void Object::Abandon() {
    ObjectId::Generations[_identity.Slot] |= NotAlive;
    // An object that was rescued and abandoned again is still in the list; a second entry would
    // delete it twice.
    if (!_waitsToBeFreed) {
        _waitsToBeFreed = true;
        TheRegistry().Unowned.push_back(this);
    }
}

void ThrowEmptyReference() {
    Throw("Used a reference that is empty or whose object is gone");
}

void* CastCache::Cast(Object& object, void* (*search)(Object&)) {
    // An offset of 0 is a valid result, so a failed search needs a value of its own. Failures are
    // remembered too.
    constexpr ptrdiff_t NoMatch = PTRDIFF_MIN;

    // The virtual table, unlike typeid, also tells apart the layouts that an object has while it is being constructed.
    const void* table = nullptr;
    std::memcpy(static_cast<void*>(&table), static_cast<const void*>(&object), sizeof(table));
    Entry& entry = _entries[(reinterpret_cast<uintptr_t>(table) * 0x9E3779B97F4A7C15ull >> 40) % Size];

    char* origin = reinterpret_cast<char*>(&object);
    // Two tables that share an entry replace each other, which costs a new search but never gives
    // a wrong offset.
    if (entry.VirtualTable != table) {
        char* found = static_cast<char*>(search(object));
        entry = {table, found ? found - origin : NoMatch};
    }
    return entry.Offset == NoMatch ? nullptr : origin + entry.Offset;
}

}

#pragma once

#include "engine/physics/Contacts.h"
#include "engine/scene/Component.h"

#include <vector>

namespace game {

class Unit;

/// Keeps the list of the units inside a trigger collider, and tells one handler of each entry and exit.
class MonoUnitsTrigger : public Component, public ITriggerListener {
public:
    class IHandler : public virtual Object {
    public:
        virtual void TriggerEnter(Unit& unit) = 0;
        /// None when the body that left has lost its unit.
        virtual void TriggerExit(Unit* unit) = 0;
    };

    Handle<IHandler> TriggerHandler;
    /// In order of entry, once for each of a unit's colliders that is inside.
    std::vector<Handle<Unit>> Targets;

    /// The new handler sees every unit inside enter, and the old one sees them leave.
    void SetTriggerHandler(Handle<IHandler> handler);
    void ReturnToPool();

protected:
    /// A kind calls these from its trigger callbacks. Entries count only while it is enabled; exits always do.
    void HandleEnter(engine::Collider& other);
    void HandleExit(engine::Collider& other);
};

}

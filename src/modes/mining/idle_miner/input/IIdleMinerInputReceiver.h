#pragma once

#include "engine/object/Handle.h"

namespace game {

class IdleMinerObject;
class IdleMinerRewardDrop;

/// Where the idle-miner input sends taps on the board's objects and drops.
class IIdleMinerInputReceiver : public virtual Object {
public:
    virtual void OnObjectClicked(Handle<IdleMinerObject> object) = 0;
    virtual void OnRewardDropClicked(Handle<IdleMinerRewardDrop> drop) = 0;
};

/// The one receiver of the idle-miner input.
class IdleMinerInputReceiver final {
public:
    static Handle<IIdleMinerInputReceiver> Active;

    static void Register(Handle<IIdleMinerInputReceiver> receiver);
    /// Only when it is the active one.
    static void Unregister(const IIdleMinerInputReceiver* receiver);
};

}

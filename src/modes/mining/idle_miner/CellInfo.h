#pragma once

#include "engine/object/Handle.h"
#include "engine/object/Object.h"

#include <cstdint>
#include <vector>

namespace game {

class IdleMinerObject;
class IdleMinerRewardDrop;

/// One cell of the idle miner's board, in memory only: whether the workers can reach it, what covers it, the drops
/// lying on it and the worker standing on it.
class CellInfo final : public Object {
public:
    bool IsReachable = false;
    Handle<IdleMinerObject> Object;
    std::vector<Handle<IdleMinerRewardDrop>> Drops;
    std::int32_t WorkerIndex = -1;

    bool HasObject() const;
    bool HasWorker() const { return WorkerIndex >= 0; }
    bool HasDrops() const { return !Drops.empty(); }
    bool IsBlocked() const { return HasObject() || HasDrops(); }
    bool IsFree() const { return IsReachable && !IsBlocked(); }
    void AddDrop(Handle<IdleMinerRewardDrop> drop);
    /// Nothing when the drop does not lie here.
    void RemoveDrop(const Handle<IdleMinerRewardDrop>& drop);
};

}

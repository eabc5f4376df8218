/*
 * Answers whether an object covers the cell and keeps its drops, where one added twice needs two
 * removals, each taking the first match.
 */
#include "modes/mining/idle_miner/CellInfo.h"

#include "modes/mining/idle_miner/IdleMinerObject.h"

#include <algorithm>

namespace game {

bool CellInfo::HasObject() const {
    return static_cast<bool>(Object);
}

void CellInfo::AddDrop(Handle<IdleMinerRewardDrop> drop) {
    Drops.push_back(drop);
}

void CellInfo::RemoveDrop(const Handle<IdleMinerRewardDrop>& drop) {
    const auto found = std::find(Drops.begin(), Drops.end(), drop);
    if (found != Drops.end()) {
        Drops.erase(found);
    }
}

}

#pragma once

#include "engine/object/Object.h"
#include "modes/mining/idle_miner/RewardDropState.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace game {

/// What the idle miner saves of one arena played: its depth, the camera, the drops not yet collected and the objects
/// already cleared. The two sets live in memory; their lists are what is written.
class ArenaData final : public Object {
public:
    std::int32_t ConfigIndex = 0;  ///< Into IdleMinerConfig::Arenas.
    std::int32_t CurrentDepth = 0;
    bool CameraInitialized = false;
    float CameraViewY = 0.0f;
    std::vector<RewardDropState> PendingDrops;
    std::vector<std::string> ClearedObjectIdsList;
    std::vector<std::string> CollectedSceneDropIdsList;

    /// Ids of the objects already mined or opened. Not saved as such.
    std::set<std::string> ClearedObjectIds;
    /// "x_y" of the cells whose drops, laid out in the arena template, were collected. Not saved as such.
    std::set<std::string> CollectedSceneDropIds;

    void BeforeWrite();
    void AfterRead();
};

}

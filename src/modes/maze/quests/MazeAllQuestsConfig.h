#pragma once

#include "core/components/lifetime/AssetIdCounter.h"
#include "engine/reflect/Asset.h"

#include <vector>

namespace game {

class MazeQuestConfig;

/// Every quest of the maze, in one asset.
class MazeAllQuestsConfig final : public Asset {
public:
    std::vector<Ref<MazeQuestConfig>> AllQuests;
    AssetIdCounter Ids;  ///< Hands out the ids of new quests while they are written.
};

}

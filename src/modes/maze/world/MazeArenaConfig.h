#pragma once

#include "engine/math/Vector2.h"
#include "engine/reflect/Asset.h"
#include "modes/maze/world/MazeAnchorType.h"
#include "modes/maze/world/MazeTeleportMode.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

/// The named cells of one arena, which quests, conditions and the quest focus point at, also while another arena of
/// the group is loaded. Loaded from "Maze/Arenas/" + the arena's name + "_Config".
class MazeArenaConfig final : public Asset {
public:
    struct AnchorData {
        std::string Id;  ///< Unique over the group; empty: found only by type.
        std::vector<MazeAnchorType> Types;
        Vector2Int Cell;                                                ///< In its arena's grid.
        std::int32_t Order = 0;                                         ///< 1 or more: an ordered quest target.
        MazeTeleportMode TeleportMode = MazeTeleportMode::ToNextArena;  ///< For a teleport's anchor.

        /// The types joined by ", ", for display.
        std::string TypesDrawer() const;
    };

    std::vector<AnchorData> Anchors;
};

}

/*
 * Describes the anchor kinds, teleport modes and an arena's list of anchors to reflection, and
 * joins an anchor's types into one text.
 */
#include "modes/maze/world/MazeArenaConfig.h"

#include "engine/reflect/Describe.h"
#include "engine/reflect/EnumInfo.h"

namespace game {

DESCRIBE_ENUM(MazeAnchorType, Enemy, BasicEnemy, EliteEnemy, BossEnemy, Equip, QuestItem, Button, Arena, Npc, Pedestal,
              Teleport, Titan, Treasure, Door, Survivor, QuestEnemy1, QuestEnemy2, QuestEnemy3);
DESCRIBE_ENUM(MazeTeleportMode, ToNextArena, ToPrevArena);

DESCRIBE(MazeArenaConfig::AnchorData) {
    FIELD(Id);
    FIELD(Types);
    FIELD(Cell);
    FIELD(Order);
    FIELD(TeleportMode);
}

DESCRIBE(MazeArenaConfig, Asset) {
    FIELD(Anchors);
}

std::string MazeArenaConfig::AnchorData::TypesDrawer() const {
    std::string text;
    for (const MazeAnchorType type : Types) {
        // The separator precedes each type but the first: Enemy and Door give "Enemy, Door".
        if (!text.empty()) {
            text += ", ";
        }
        text += EnumName(type);
    }
    return text;
}

}

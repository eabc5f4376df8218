#pragma once

namespace game {

/// The kinds under which an arena's named cells are listed. No kind has the numbers 4 to 7.
enum class MazeAnchorType {
    Enemy = 0,
    BasicEnemy = 1,
    EliteEnemy = 2,
    BossEnemy = 3,
    Equip = 8,
    QuestItem = 9,
    Button = 10,
    Arena = 11,
    Npc = 12,
    Pedestal = 13,
    Teleport = 14,
    Titan = 15,
    Treasure = 16,
    Door = 17,
    Survivor = 18,
    QuestEnemy1 = 19,
    QuestEnemy2 = 20,
    QuestEnemy3 = 21,
};

}

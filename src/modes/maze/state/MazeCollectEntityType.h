#pragma once

namespace game {

/// The kinds of things the maze counts as collected; saved as their numbers. No kind has the number 0.
enum class MazeCollectEntityType { QuestItem = 1, Treasure = 2, Arena = 3, Titan = 4, Door = 5, Survivor = 6 };

}

#pragma once

#include "engine/object/Object.h"

namespace game {

class MazeQuestConfig;

/// The hero gives himself the quests of the arena group once their start conditions hold, one spoken line at a time.
/// Made by the maze when its world is built; checks again whenever the hero is free and no popup is open.
class MazeHeroQuests final : public virtual Object {
public:
    bool IsChecking = false;  ///< Taking a quest checks all quests, which comes back here.

    MazeHeroQuests();

    void Dispose();
    void Check();
    void TakeQuest(const MazeQuestConfig& quest);

private:
    bool CanCheck() const;
};

}

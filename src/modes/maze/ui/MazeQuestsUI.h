#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace game {

class MazeQuestUI;

/// The list of the maze's open quests, a row a quest; ready ones stay until they are handed in.
class MazeQuestsUI final : public Component {
public:
    Handle<engine::Transform> ItemsParent;
    /// The rows under ItemsParent; more are copied from the first as needed.
    std::vector<Handle<MazeQuestUI>> QuestUis;

    void Refresh();

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDestroyed() override;

    Handle<MazeQuestUI> RowAt(size_t index);
};

}

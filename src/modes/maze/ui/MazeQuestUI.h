#pragma once

#include "engine/scene/Component.h"

namespace game {

class Button;
class MazeQuest;
class Text;

/// A row of the maze's quest list: what the quest asks now, and a button that shows where.
class MazeQuestUI final : public Component {
public:
    Handle<game::Text> Description;
    Handle<game::Button> FocusButton;
    Ref<MazeQuest> Quest;

    void SetTo(const Ref<MazeQuest>& quest);
    void OnFocusClicked();

private:
    void WhenCreated() override;
};

}

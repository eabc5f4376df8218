#pragma once

#include "engine/scene/Component.h"

namespace game {

class Button;

/// The maze scene's way back to the main menu.
class MazeExitButton final : public Component {
public:
    Handle<game::Button> Button;

    void ExitMaze();

private:
    void WhenCreated() override;
};

}

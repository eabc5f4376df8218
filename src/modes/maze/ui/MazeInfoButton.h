#pragma once

#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
}

namespace game {

class Button;

/// Shows the maze's rules while the hero is free.
class MazeInfoButton final : public Component {
public:
    Handle<game::Button> Button;
    Handle<engine::SceneObject> TutorialPopup;

    void OpenInfo();

private:
    void WhenCreated() override;
};

}

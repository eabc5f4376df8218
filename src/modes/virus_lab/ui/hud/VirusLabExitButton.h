#pragma once

#include "engine/scene/Component.h"

namespace game {

class Button;

/// Leaves the lab for the main menu.
class VirusLabExitButton final : public Component {
public:
    Handle<game::Button> Button;

private:
    void WhenStarted() override;
    void Exit();
};

}

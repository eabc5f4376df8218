#pragma once

#include "engine/scene/Component.h"

namespace game {

class Button;

/// Leaves the clan-war scene for the main menu.
class ClanWarExitButton final : public engine::Component {
public:
    Handle<game::Button> Button;

    void ExitMaze();
};

}

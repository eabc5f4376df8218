#pragma once

#include "engine/scene/Component.h"

namespace game {

class Button;

/// The idle-miner scene's way back to the main menu.
class IdleMinerExitButton final : public Component {
public:
    Handle<game::Button> Button;

    void ExitIdleMiner();

private:
    void WhenCreated() override;
};

}

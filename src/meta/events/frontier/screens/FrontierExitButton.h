#pragma once

#include "engine/scene/Component.h"

namespace game {

class Button;

/// A button that closes the frontier screen it stands in, back to the main menu.
class FrontierExitButton final : public Component {
public:
    Handle<game::Button> Button;

    void Exit();

private:
    void WhenCreated() override;
};

}

#pragma once

#include "engine/scene/Component.h"

namespace game {

class Button;

/// Gives a screen the button of a view.
class ButtonUI final : public Component {
public:
    Handle<game::Button> Button;
};

}

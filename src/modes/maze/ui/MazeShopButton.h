#pragma once

#include "engine/scene/Component.h"

namespace game {

class Button;

/// Opens the maze's discount pack while the hero is free.
class MazeShopButton final : public Component {
public:
    Handle<game::Button> Button;

    void OpenShop();

private:
    void WhenCreated() override;
};

}

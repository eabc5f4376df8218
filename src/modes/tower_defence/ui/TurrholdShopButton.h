#pragma once

#include "engine/scene/Component.h"

namespace game {

class Button;

/// A button of the tower-defence scene that opens the event's discount pack.
class TurrholdShopButton final : public Component {
public:
    Handle<game::Button> Button;

    void OpenShop();

private:
    void WhenCreated() override;
};

}

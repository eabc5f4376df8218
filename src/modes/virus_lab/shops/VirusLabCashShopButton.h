#pragma once

#include "engine/scene/Component.h"

namespace game {

class Button;

/// The HUD button that opens the lab's cash shop.
class VirusLabCashShopButton final : public Component {
public:
    Handle<game::Button> Button;

    void Open();

private:
    void WhenCreated() override;
};

}

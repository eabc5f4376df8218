#pragma once

#include "engine/scene/Component.h"

namespace game {

class Button;

/// Opens the idle miner's discount pack.
class IdleMinerShopButton final : public Component {
public:
    Handle<game::Button> Button;

    void OpenShop();

private:
    void WhenCreated() override;
};

}

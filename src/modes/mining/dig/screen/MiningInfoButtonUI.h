#pragma once

#include "engine/scene/Component.h"

namespace game {

class Button;

/// Opens the rules of the mine from inside its window.
class MiningInfoButtonUI final : public Component {
public:
    Handle<engine::SceneObject> InfoPopupTemplate;
    Handle<game::Button> InfoButton;

    void ShowInfo();

private:
    void WhenCreated() override;
};

}

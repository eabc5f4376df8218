#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Opens its popup as a popup of the menus; bind a button's click to Show.
class ShowPopupButton final : public Component {
public:
    Handle<SceneObject> Popup;

    void Show();
};

}

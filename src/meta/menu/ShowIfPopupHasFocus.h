#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Shows its target exactly while the popup it watches is the top one.
class ShowIfPopupHasFocus final : public Component {
public:
    Handle<SceneObject> Popup;
    Handle<SceneObject> Target;

    void Refresh();

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
};

}

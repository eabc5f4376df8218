#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Shows its target exactly while that many popups are open: with 0, only while none is.
class ShowIfPopupCount final : public Component {
public:
    int Count = 0;
    Handle<SceneObject> Target;

    void Refresh();

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
};

}

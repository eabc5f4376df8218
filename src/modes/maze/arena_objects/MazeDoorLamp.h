#pragma once

#include "engine/scene/Component.h"

namespace game {

/// One lamp over a door: lit for each of its buttons that is pressed.
class MazeDoorLamp final : public Component {
public:
    Handle<SceneObject> Inactive;
    Handle<SceneObject> Active;

    void SetActive(bool active);

private:
    void WhenCreated() override;
};

}

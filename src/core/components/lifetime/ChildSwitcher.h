#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Shows exactly one of the children that its object had when it was last enabled.
class ChildSwitcher final : public Component {
public:
    /// An index past the last changes nothing; a negative one hides them all and throws.
    void SwitchTo(int index);

private:
    void WhenEnabled() override;

    std::vector<Handle<SceneObject>> _objects;
};

}

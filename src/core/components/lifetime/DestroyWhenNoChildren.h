#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Shows objects one after another, each until it is destroyed, and destroys its own after the last.
class DestroyWhenNoChildren final : public Component {
public:
    std::vector<Handle<SceneObject>> Children;
    int Index = 0;  ///< Of the one that is shown.

private:
    void WhenCreated() override;
    void EachFrame() override;
    void ShowCurrent() const;
};

}

#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace game {

/// Brings a template of the resources into the scene's root once the scene has started, named after it.
class InstantiateObjectFromResources final : public Component {
public:
    std::string Name;

private:
    void WhenStarted() override;
    Routine LoadAndInstantiate();
};

}

#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Placed in a scene, brings in the persistent managers when the scene is the first to run.
class GameManagerChecker final : public Component {
public:
    /// Instantiates the template "GameManagers" unless its object exists.
    static void CreateIfMissing();

private:
    void WhenCreated() override;
};

}

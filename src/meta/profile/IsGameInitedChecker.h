#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Placed in the scenes after the loading scene: entered without a booted game, it hides the scene's content and
/// goes back to loading.
class IsGameInitedChecker final : public Component {
public:
    bool LoadCurrentScene = false;  ///< Kept for the scenes that set it; it changes nothing.

private:
    void WhenCreated() override;
};

}

#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Marks a window that gamepad navigation must consider while it is enabled.
class GamepadWindow final : public Component {
public:
    /// In the order of enabling.
    static const std::vector<Handle<GamepadWindow>>& Active();

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
};

}

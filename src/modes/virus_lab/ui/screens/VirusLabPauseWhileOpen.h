#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Put on a popup of the lab: while it is open the game clock stands still and no cutscene starts.
class VirusLabPauseWhileOpen final : public Component {
private:
    void WhenEnabled() override;
    void WhenDisabled() override;
};

}

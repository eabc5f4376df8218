#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Put on a popup of the lab: while it is open no cutscene starts.
class VirusLabLockCutscenesWhileOpen final : public Component {
private:
    void WhenEnabled() override;
    void WhenDisabled() override;
};

}

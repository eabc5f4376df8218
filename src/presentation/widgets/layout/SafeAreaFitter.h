#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Fits its own rectangle into the safe area once, when it is created.
class SafeAreaFitter final : public Component {
private:
    void WhenCreated() override;
};

}

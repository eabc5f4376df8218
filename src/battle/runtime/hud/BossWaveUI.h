#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace game {

class UnitConfig;

/// The card that announces a boss with its name and its figure.
class BossWaveUI final : public Component {
public:
    Handle<Transform> BossParent;
    Handle<Label> Name;

    void Init(const UnitConfig& config);
};

}

#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Transform;
}

namespace game {

/// A ring of the hero's attack range, shown while its weapons have a target.
class VirusLabAttackRangeUI final : public Component {
public:
    Handle<engine::Transform> RangeView;
    float RadiusScale = 1.0f;

private:
    void EachFrame() override;

    bool _shown = false;
    bool _initialized = false;
};

}

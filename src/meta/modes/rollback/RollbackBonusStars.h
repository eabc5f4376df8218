#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace game {

/// A bonus's level as a row of stars.
class RollbackBonusStars final : public Component {
public:
    std::vector<Handle<SceneObject>> Stars;

    void SetTo(int count);
};

}

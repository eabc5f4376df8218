#pragma once

#include "engine/scene/Component.h"

namespace game {

class MiningEffect;

/// Keeps its object on the cell of its effect while the grid scrolls.
class FollowCellPosition final : public Component {
public:
    Handle<MiningEffect> Effect;  ///< Optional: the effect on the same object when left empty.

private:
    void WhenCreated() override;
    void EachFrame() override;
};

}

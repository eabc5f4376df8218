#pragma once

#include "engine/scene/Component.h"

namespace game {

class IReward;
class ItemIconUI;

/// The marker of a segment's reward on the evolve bar; the reward flies from its icon once it is paid.
class EvolveGenericRewardView final : public Component {
public:
    Handle<ItemIconUI> Icon;

    void SetTo(const Ref<IReward>& reward);
    /// Where the paid reward starts its flight.
    Handle<Transform> FlyPosition() const;
};

}

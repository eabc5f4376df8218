#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace game {

class IReward;
class ItemIconUI;

/// A still strip of reward icons, copied from a template beside them and made anew at every fill.
class RewardsPanelUI final : public Component {
public:
    Handle<ItemIconUI> RewardRef;
    std::vector<Handle<ItemIconUI>> Rewards;

    /// An empty list leaves the template as it was.
    void Init(const std::vector<Ref<IReward>>& rewards);
};

}

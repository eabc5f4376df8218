#pragma once

#include "core/pools/BehavioursPoolList.h"
#include "meta/modes/TeleportConfig.h"

#include <vector>

namespace game {

class ItemIconUI;
class Text;

/// One reward category of the teleport's info: its chance and the rewards it may pay.
class TeleportInfoCategoryUI final : public Component {
public:
    TeleportConfig::RewardCategory Category = TeleportConfig::RewardCategory::Common;
    Handle<engine::Transform> IconsContainer;
    Handle<Text> ChanceText;  ///< Optional.

    void Init(const std::vector<Ref<IReward>>& rewards, float percent);

private:
    BehavioursPoolList<ItemIconUI> _icons;
};

}

#pragma once

#include "core/pools/BehavioursPoolList.h"
#include "meta/events/archer/StageRewardUI.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <cstdint>

namespace game {

class Text;

/// One stage of the archer ladder: its caption and its rewards, each marked earned or collected.
class ArcherStageUI final : public BehaviourWithPlayerProfile {
public:
    Handle<game::Text> Title;
    Handle<Transform> RewardsContainer;
    BehavioursPoolList<StageRewardUI> RewardUis;

    void SetTo(std::int32_t stage);

private:
    void WhenCreated() override;
};

}

#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <cstdint>
#include <vector>

namespace engine {
class Image;
class Sprite;
}

namespace game {

class EventWithRewardsActiveByTimeConfig;

/// An event screen's button that opens the list of every reward the event gives; its icon turns through the rarest
/// of them.
class EventAllRewardsButton final : public BehaviourWithPlayerProfile {
public:
    Ref<EventWithRewardsActiveByTimeConfig> Config;
    Handle<engine::Image> Icon;
    std::vector<Ref<engine::Sprite>> RewardIcons;
    std::int32_t CurrentIndex = 0;

    void InitRewardIcons();
    void NextIcon();
    void OnClick();

private:
    DESCRIBED;

    void WhenCreated() override;
    void WhenStarted() override;
    void RotateAfterDelay();
};

}

#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <vector>

namespace engine {
class Image;
}

namespace game {

class DailyRewardsDayUI;

/// The calendar screen: the week's seven days and its main reward. Opening it marks the day seen.
class DailyRewardsUI final : public BehaviourWithPlayerProfile {
public:
    Handle<engine::Image> MainRewardIcon;
    std::vector<Handle<DailyRewardsDayUI>> Days;

    void RefreshAll();

private:
    void WhenStarted() override;
};

}

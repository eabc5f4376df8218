#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace game {

/// The main screen's button of the daily rewards; it goes once neither the calendar nor the first-week pass shows.
class DailyRewardsButton final : public BehaviourWithPlayerProfile {
public:
    void OpenUI();

private:
    void EachFrame() override;
};

}

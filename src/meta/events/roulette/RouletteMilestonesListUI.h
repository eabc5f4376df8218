#pragma once

#include "core/pools/BehavioursPoolList.h"
#include "engine/scene/Component.h"
#include "meta/events/roulette/RouletteMilestoneCellUI.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {
class ScrollView;
}

namespace game {

class Text;

/// A roulette's milestone strip: the attempts made so far and one cell per milestone, scrolled so that the first one
/// not yet collected shows with a few after it. The three roulettes name their own strips on top of this.
class RouletteMilestonesListUI : public Component {
public:
    Handle<Text> TotalAttemptsAmountText;
    Handle<engine::Transform> AttemptRewardsContainer;
    Handle<engine::ScrollView> Scroller;
    BehavioursPoolList<RouletteMilestoneCellUI> RewardUis;
    std::int32_t NotCollectedRewardIndex = 0;
    std::int32_t ScrollOffset = 4;

    /// Fills the strip: cell i shows milestone i; cells beyond the list are hidden.
    void Fill(std::int32_t totalAttempts, const std::vector<RouletteMilestoneView>& milestones,
              const std::function<void(std::int32_t)>& onCollect);
    /// Scrolls to the cell at NotCollectedRewardIndex + ScrollOffset, clamped.
    void ScrollToNotCollectedReward();

private:
    void WhenCreated() override;
};

}

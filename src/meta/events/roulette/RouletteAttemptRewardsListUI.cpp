/*
 * Turns the roulette's spin milestones into the views that the shared milestone list draws. The
 * component answers what is collectable and collected; the base list receives the spin total, the
 * views and the collect callback.
 */
#include "meta/events/roulette/RouletteAttemptRewardsListUI.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "meta/events/roulette/RouletteComponent.h"

namespace game {

DESCRIBE(RouletteAttemptRewardUI, RouletteMilestoneCellUI) {}
DESCRIBE(RouletteAttemptRewardsListUI, RouletteMilestonesListUI) {}

// Without a current player the cells are left as they were.
void RouletteAttemptRewardsListUI::Refresh(const std::function<void(std::int32_t)>& onCollect) {
    RouletteComponent* event = RouletteComponent::Current();
    if (!event) {
        return;
    }
    std::vector<RouletteMilestoneView> views;
    const std::vector<RouletteConfig::AttemptsRewardData> milestones = event->GetAttemptsRewards();
    for (std::int32_t index = 0; index < static_cast<std::int32_t>(milestones.size()); ++index) {
        const RouletteConfig::AttemptsRewardData& milestone = milestones[static_cast<std::size_t>(index)];
        // Views keep the configuration's order, one per milestone, because the index is also how
        // the component identifies a milestone. A milestone at 50 attempts gets the text 50.
        views.push_back({.Reward = milestone.Reward,
                         .CanCollect = event->CanCollectAttemptReward(index),
                         .Collected = event->IsAttemptRewardCollected(index),
                         .Text = engine::Format("{0}", milestone.Attempts)});
    }
    Fill(event->TotalMadeAttempts(), views, onCollect);
}

}

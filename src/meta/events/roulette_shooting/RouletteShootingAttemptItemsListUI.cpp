/*
 * Builds one view per attempt milestone from the current shooting event and hands the list to the
 * base class's Fill, together with the total attempts and the collect callback.
 */
#include "meta/events/roulette_shooting/RouletteShootingAttemptItemsListUI.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "meta/events/roulette_shooting/RouletteShootingComponent.h"

namespace game {

DESCRIBE(RouletteShootingAttemptItemUI, RouletteMilestoneCellUI) {}
DESCRIBE(RouletteShootingAttemptItemsListUI, RouletteMilestonesListUI) {}

void RouletteShootingAttemptItemsListUI::Refresh(const std::function<void(std::int32_t)>& onCollect) {
    RouletteShootingComponent* event = RouletteShootingComponent::Current();
    // With no current event, the cells keep what they last showed.
    if (!event) {
        return;
    }
    std::vector<RouletteMilestoneView> views;
    const std::vector<RouletteShootingConfig::AttemptsRewardData> milestones = event->GetAttemptsRewards();
    // The position in the config list identifies a milestone in the component's calls.
    for (std::int32_t index = 0; index < static_cast<std::int32_t>(milestones.size()); ++index) {
        const RouletteShootingConfig::AttemptsRewardData& milestone = milestones[static_cast<std::size_t>(index)];
        // If the component counts 4 attempts towards a milestone of 10, the text reads "4/10".
        views.push_back(
            {.Reward = milestone.Reward,
             .CanCollect = event->CanCollectAttemptReward(index),
             .Collected = event->IsAttemptRewardCollected(index),
             .Text = engine::Format("{0}/{1}", event->GetAttemptRewardMadeAttempts(index), milestone.Attempts)});
    }
    Fill(event->TotalMadeAttempts(), views, onCollect);
}

}

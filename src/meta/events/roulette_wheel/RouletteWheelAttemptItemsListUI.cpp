/*
 * Builds one view for each spin milestone of the current wheel event and hands them to the shared
 * list together with the total of attempts made. Without a current event the list is left as it
 * was.
 */
#include "meta/events/roulette_wheel/RouletteWheelAttemptItemsListUI.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "meta/events/roulette_wheel/RouletteWheelComponent.h"

namespace game {

DESCRIBE(RouletteWheelAttemptItemUI, RouletteMilestoneCellUI) {}
DESCRIBE(RouletteWheelAttemptItemsListUI, RouletteMilestonesListUI) {}

void RouletteWheelAttemptItemsListUI::Refresh(const std::function<void(std::int32_t)>& onCollect) {
    RouletteWheelComponent* event = RouletteWheelComponent::Current();
    if (!event) {
        return;
    }
    std::vector<RouletteMilestoneView> views;
    const std::vector<RouletteWheelConfig::AttemptsItemData> milestones = event->GetAttemptItems();
    for (std::int32_t index = 0; index < static_cast<std::int32_t>(milestones.size()); ++index) {
        const RouletteWheelConfig::AttemptsItemData& milestone = milestones[static_cast<std::size_t>(index)];
        // The event's collect checks take the milestone's position in GetAttemptItems, so the
        // views are added in that same order, with none left out.
        views.push_back({.Reward = milestone.Reward,
                         .CanCollect = event->CanCollectAttemptItem(index),
                         .Collected = event->IsAttemptItemCollected(index),
                         .Text = engine::Format("{0}", milestone.Attempts)});
    }
    Fill(event->GetTotalMadeAttempts(), views, onCollect);
}

}

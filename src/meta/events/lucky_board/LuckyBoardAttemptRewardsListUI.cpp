/*
 * Fills one pooled row per milestone from the player's lucky board state and scrolls to where
 * collecting goes on. Refill has to run before ScrollToNotCollected, because it sets up the rows
 * and records the index that the scroll starts from.
 */
#include "meta/events/lucky_board/LuckyBoardAttemptRewardsListUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ScrollView.h"
#include "meta/events/lucky_board/LuckyBoardAttemptRewardItemUI.h"
#include "meta/events/lucky_board/LuckyBoardComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/localisation/Text.h"

#include <algorithm>
#include <string>

namespace game {

DESCRIBE(LuckyBoardAttemptRewardsListUI, Component) {
    FIELD(Root);
    FIELD(AttemptsText);
    FIELD(ItemsContainer);
    FIELD(ScrollView);
}

void LuckyBoardAttemptRewardsListUI::WhenCreated() {
    Items.Init(ItemsContainer);
}

std::int32_t LuckyBoardAttemptRewardsListUI::FindNotCollected(const std::vector<bool>& collected) {
    for (std::size_t index = 0; index < collected.size(); ++index) {
        if (!collected[index]) {
            return static_cast<std::int32_t>(index);
        }
    }
    // With all of 3 collected this gives 2, the last index; for an empty list max lifts -1 to 0.
    return std::max(0, static_cast<std::int32_t>(collected.size()) - 1);
}

void LuckyBoardAttemptRewardsListUI::Refill(std::function<void(std::int32_t)> onCollect) {
    const LuckyBoardComponent& event = Profile().LuckyBoard();
    const auto count = static_cast<std::int32_t>(event.GetAttemptsRewards().size());
    Root->SetActive(count > 0);
    AttemptsText->SetText(std::to_string(event.TotalMadeAttempts()));
    std::vector<bool> collected;
    for (std::int32_t index = 0; index < count; ++index) {
        // The callback is copied into each row, so it must not be moved inside the loop.
        Items.Get(index)->SetTo(index, onCollect);
        collected.push_back(event.IsAttemptRewardCollected(index));
    }
    // Hides rows left over from an earlier, longer fill.
    Items.DisableStartsWith(count);
    NotCollectedIndex = FindNotCollected(collected);
}

void LuckyBoardAttemptRewardsListUI::ScrollToNotCollected() {
    const auto count = static_cast<std::int32_t>(Profile().LuckyBoard().GetAttemptsRewards().size());
    if (count == 0 || !ScrollView) {
        return;
    }
    // With 10 milestones, a first uncollected index of 2 targets row 5, while 8 would give 11 and
    // is capped at 9.
    const std::int32_t target = std::min(NotCollectedIndex + ScrollOffset, count - 1);
    const Handle<LuckyBoardAttemptRewardItemUI> item = Items.Get(target);
    if (const auto* rect = dynamic_cast<const engine::RectTransform*>(&item->GetTransform())) {
        ScrollView->ScrollIntoView(*rect);
    }
}

}

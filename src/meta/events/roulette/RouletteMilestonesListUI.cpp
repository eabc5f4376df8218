/*
 * Fills a pooled row of cells from the milestones and remembers the first one not yet collected.
 * The scroll reads that remembered index, so Fill has to run first.
 */
#include "meta/events/roulette/RouletteMilestonesListUI.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/ScrollView.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/layout/ScrollRectExtensions.h"

#include <string>

namespace game {

DESCRIBE(RouletteMilestonesListUI, Component) {
    FIELD(TotalAttemptsAmountText);
    FIELD(AttemptRewardsContainer);
    FIELD(Scroller).Optional();
    FIELD(ScrollOffset).Optional();
}

void RouletteMilestonesListUI::WhenCreated() {
    RewardUis.Init(AttemptRewardsContainer);
}

void RouletteMilestonesListUI::Fill(std::int32_t totalAttempts, const std::vector<RouletteMilestoneView>& milestones,
                                    const std::function<void(std::int32_t)>& onCollect) {
    TotalAttemptsAmountText->SetText(std::to_string(totalAttempts));
    const auto count = static_cast<std::int32_t>(milestones.size());
    // When everything is collected the last cell stays the target; an empty list leaves -1.
    NotCollectedRewardIndex = count - 1;
    bool found = false;
    for (std::int32_t index = 0; index < count; ++index) {
        const RouletteMilestoneView& view = milestones[static_cast<std::size_t>(index)];
        RewardUis.Get(index)->SetTo(index, view, onCollect);
        // Only the first uncollected milestone counts: collected, collected, open, open gives 2.
        if (!found && !view.Collected) {
            NotCollectedRewardIndex = index;
            found = true;
        }
    }
    RewardUis.DisableStartsWith(count);
}

void RouletteMilestonesListUI::ScrollToNotCollectedReward() {
    if (!Scroller) {
        return;
    }
    // The offset aims past the target to bring later milestones into view: index 2 with offset 4
    // asks for child 6.
    ScrollRectExtensions::ScrollToChild(Scroller, NotCollectedRewardIndex + ScrollOffset, false);
}

}

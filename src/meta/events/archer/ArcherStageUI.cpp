/*
 * Draws one ladder stage from the profile's archer event: a caption and a pooled view for each
 * reward. WhenCreated binds the pool to its container, so it has to run before SetTo.
 */
#include "meta/events/archer/ArcherStageUI.h"

#include "engine/reflect/Describe.h"
#include "meta/events/archer/ArcherComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(ArcherStageUI, Component) {
    FIELD(Title);
    FIELD(RewardsContainer);
}

void ArcherStageUI::WhenCreated() {
    RewardUis.Init(RewardsContainer);
}

void ArcherStageUI::SetTo(std::int32_t stage) {
    ArcherComponent& archer = Profile().Archer();
    Title->SetText(Localized("archer.ui.stage.title", stage + 1));
    const RewardList rewards = archer.GetStageRewards(stage);
    for (std::int32_t index = 0; index < static_cast<std::int32_t>(rewards.size()); ++index) {
        // The reward's place in the list is also its key for the completed and collected marks.
        RewardUis.Get(index)->SetTo(rewards[index], archer.IsStageRewardCompleted(stage, index),
                                    archer.IsStageRewardCollected(stage, index));
    }
    // A view reused for a stage with fewer rewards would otherwise keep showing the old extras:
    // after five rewards, a stage with three hides views 3 and 4.
    RewardUis.DisableStartsWith(static_cast<std::int32_t>(rewards.size()));
}

}

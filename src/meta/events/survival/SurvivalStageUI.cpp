/*
 * Draws the strip of stage rewards. Init walks the positions, turns each into a reward index
 * through the configured sequence, and ShowCell sets the cell by whether that reward is earned and
 * collected. A tap is handed back to the owner's action.
 */
#include "meta/events/survival/SurvivalStageUI.h"

#include "engine/reflect/Describe.h"
#include "meta/events/survival/SurvivalComponent.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/rewards/IReward.h"
#include "presentation/localisation/Text.h"

#include <algorithm>
#include <string>

namespace game {

DESCRIBE(SurvivalRewardUI, Component) {
    FIELD(ItemIcon);
    FIELD(Index);
    FIELD(NotCompleted);
}

DESCRIBE(SurvivalStageUI, Component) {
    FIELD(RewardsContainer);
}

void SurvivalStageUI::WhenCreated() {
    RewardUis.Init(RewardsContainer);
}

void SurvivalStageUI::Init(CollectAction collect) {
    // Stored before the cells are filled, because ShowCell copies it into each cell's tap handler.
    CollectRewards = std::move(collect);
    SurvivalComponent* event = SurvivalComponent::Current();
    if (!event || !event->Config()) {
        RewardUis.DisableAll();
        return;
    }
    const std::vector<std::int32_t>& sequence = event->Config()->Stage.Sequence;
    const int count = static_cast<int>(event->GetRewards().size());
    for (int position = 0; position < count; ++position) {
        int index = 0;
        if (!sequence.empty()) {
            // Position and reward are separate numbers: with the sequence 2, 0, 1 the first cell
            // shows reward 2, labelled "3". The clamps here and below keep both lookups in range
            // if the sequence and the reward list differ in length.
            index = sequence[static_cast<size_t>(std::clamp(position, 0, static_cast<int>(sequence.size()) - 1))];
        }
        ShowCell(position, std::clamp(index, 0, count - 1));
    }
    RewardUis.DisableStartsWith(count);
}

void SurvivalStageUI::ShowCell(int position, int rewardIndex) {
    // Dereferenced without a test because Init has already returned when there is no event.
    SurvivalComponent& event = *SurvivalComponent::Current();
    const Handle<SurvivalRewardUI> cell = RewardUis.Get(position);
    const Ref<IReward>& reward = event.GetRewards()[static_cast<size_t>(rewardIndex)];
    const bool earned = event.IsRewardCompleted(rewardIndex);
    const bool collected = event.IsRewardCollected(rewardIndex);
    cell->Index->SetText(std::to_string(rewardIndex + 1));
    cell->ItemIcon->Init(reward);
    cell->ItemIcon->SetOnTapAction([collect = CollectRewards] {
        if (collect) {
            collect();
        }
    });
    cell->ItemIcon->GetSceneObject().SetActive(earned && !collected);
    cell->Index->GetSceneObject().SetActive(!earned);
    cell->NotCompleted->SetActive(!earned);
}

}

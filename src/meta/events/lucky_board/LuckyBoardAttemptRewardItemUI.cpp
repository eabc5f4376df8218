/*
 * Fills one milestone row from the player's lucky board state and passes a tap on its collect
 * button, with the row's index, to the callback given by whoever filled it. The row grants nothing
 * itself, and its text and marks change only when SetTo runs again.
 */
#include "meta/events/lucky_board/LuckyBoardAttemptRewardItemUI.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/events/lucky_board/LuckyBoardComponent.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(LuckyBoardAttemptRewardItemUI, Component) {
    FIELD(ItemIcon);
    FIELD(CollectButton);
    FIELD(CollectContainer);
    FIELD(CollectEffect).Optional();
    FIELD(CollectedMark);
    FIELD(ProgressText);
}

void LuckyBoardAttemptRewardItemUI::WhenCreated() {
    // Added once here and not in SetTo, which runs on every refill and would stack up listeners.
    CollectButton->onClick().Add(this, &LuckyBoardAttemptRewardItemUI::OnCollect);
}

void LuckyBoardAttemptRewardItemUI::SetTo(std::int32_t index, std::function<void(std::int32_t)> onCollect) {
    Index = index;
    _onCollect = std::move(onCollect);
    const LuckyBoardComponent& event = Profile().LuckyBoard();
    const std::vector<LuckyBoardConfig::AttemptsRewardData> milestones = event.GetAttemptsRewards();
    // The index must lie within the milestones; the list keeps to this by counting up to their
    // size.
    const LuckyBoardConfig::AttemptsRewardData& milestone = milestones[static_cast<std::size_t>(index)];
    if (milestone.Reward) {
        ItemIcon->Init(milestone.Reward);
    }
    const bool canCollect = event.CanCollectAttemptReward(index);
    CollectContainer->SetActive(canCollect);
    if (CollectEffect) {
        CollectEffect->SetActive(canCollect);
    }
    CollectedMark->SetActive(event.IsAttemptRewardCollected(index));
    ProgressText->SetText(engine::Format("{0}/{1}", event.GetAttemptRewardMadeAttempts(index), milestone.Attempts));
}

void LuckyBoardAttemptRewardItemUI::OnCollect() {
    if (_onCollect) {
        _onCollect(Index);
    }
}

}

/*
 * Shows the main reward, the control for changing it and the guarantee text from the component's
 * current state. Nothing here watches for changes, so Refresh has to be called after each one.
 */
#include "meta/events/lucky_board/LuckyBoardMainRewardUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/events/lucky_board/LuckyBoardComponent.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(LuckyBoardMainRewardUI, Component) {
    FIELD(ItemIcon);
    FIELD(ChangeRewardContainer);
    FIELD(GuaranteeText);
}

void LuckyBoardMainRewardUI::Refresh() {
    const LuckyBoardComponent& event = Profile().LuckyBoard();
    // With no main reward to show, the icon keeps what it had.
    if (const Ref<IReward> reward = event.GetMainReward()) {
        ItemIcon->Init(reward);
    }
    const bool collected = event.IsMainRewardCollected();
    ChangeRewardContainer->SetActive(!collected);
    const std::int32_t remain = event.GetMainRewardRemainAttempts();
    // At 0 remaining openings the text is hidden, unless the reward is collected, when it says so
    // instead of counting.
    GuaranteeText->GetSceneObject().SetActive(remain > 0 || collected);
    if (collected) {
        GuaranteeText->SetText(Localized("lucky_board.main_reward.collected"));
        return;
    }
    GuaranteeText->SetText(Localized("lucky_board.main_reward.remain_openings", remain));
}

}

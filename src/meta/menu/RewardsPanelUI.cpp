/*
 * Fills a strip with one icon per reward by destroying the earlier copies, then cloning the
 * template beside itself and filling each clone.
 */
#include "meta/menu/RewardsPanelUI.h"

#include "engine/reflect/Describe.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/rewards/IReward.h"

namespace game {

DESCRIBE(RewardsPanelUI, Component) {
    FIELD(RewardRef);
}

void RewardsPanelUI::Init(const std::vector<Ref<IReward>>& rewards) {
    for (const Handle<ItemIconUI>& icon : Rewards) {
        Destroy(&icon->GetSceneObject());
    }
    Rewards.clear();
    if (rewards.empty()) {
        return;
    }
    // Switched on only while it is copied, so that the copies come out active.
    RewardRef->SetActive(true);
    for (const Ref<IReward>& reward : rewards) {
        const Handle<ItemIconUI> icon = Instantiate(RewardRef, RewardRef->GetTransform().Parent());
        Rewards.push_back(icon);
        icon->Init(reward);
    }
    RewardRef->SetActive(false);
}

}

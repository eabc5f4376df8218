/*
 * Keeps one row with an icon and an amount for each distinct reward object. Bind subscribes to the
 * battle's statistics; each collected reward then adds a row if that object is new, and every row
 * is rewritten from its reward.
 */
#include "battle/runtime/hud/RewardsCollectedInBattleUI.h"

#include "battle/runtime/core/BattleStats.h"
#include "battle/units/IDroppedReward.h"
#include "core/extensions/CollectionExtensions.h"
#include "core/extensions/StringExtensions.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace game {

DESCRIBE(RewardCollectedInBattleUI, Component) {
    FIELD(Icon);
    FIELD(CountText);
}

DESCRIBE(RewardsCollectedInBattleUI, Component) {
    FIELD(RewardRef);
}

void RewardCollectedInBattleUI::SetTo(const IDroppedReward& reward) {
    Icon->SetSprite(reward.IconDrop());
    CountText->SetText(StringExtensions::ToCurrenyString(reward.AmountDrop()));
}

void RewardsCollectedInBattleUI::Bind(BattleStats& stats) {
    stats.OnRewardCollected.Add(this, &RewardsCollectedInBattleUI::HandleRewardCollected);
}

void RewardsCollectedInBattleUI::HandleRewardCollected(IDroppedReward& reward, int added) {
    if (!CollectionExtensions::Contains(Rewards, &reward)) {
        Rewards.push_back(reward);
        RewardsUIs.push_back(Instantiate(RewardRef, RewardRef->GetTransform().Parent()));
        RewardsUIs.back()->SetActive(true);
    }
    // Rewards and RewardsUIs grow together, so index i pairs a reward with its row. The amount is
    // read again from the reward itself, so added plays no part.
    for (size_t i = 0; i < Rewards.size(); ++i) {
        RewardsUIs[i]->SetTo(*Rewards[i]);
    }
}

}

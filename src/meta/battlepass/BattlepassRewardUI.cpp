/*
 * Draws one level of the pass ladder with its three tracks and handles taps on their rewards. Init
 * stores the pass, the level's index and two callbacks, and UpdateUIState derives the whole look
 * from them. A tap on a reached, uncollected reward either collects it or, on a paid track the
 * player does not own, asks the opener to sell the pass. After collecting, the cell notifies its
 * owner and redraws itself.
 */
#include "meta/battlepass/BattlepassRewardUI.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "meta/battlepass/IBattlePass.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/menu/UI.h"
#include "meta/rewards/IReward.h"
#include "meta/rewards/ReceivedRewards.h"
#include "presentation/localisation/Text.h"

#include <algorithm>

namespace game {

DESCRIBE(BattlepassRewardUI, engine::ListCell) {
    FIELD(FreeReward);
    FIELD(PremiumReward);
    FIELD(Premium2Reward);
    FIELD(LevelText);
    FIELD(LockedFree).Optional();
    FIELD(LockedPremium).Optional();
    FIELD(LockedPremium2).Optional();
    FIELD(CanCollectFree).Optional();
    FIELD(CanCollectPremium).Optional();
    FIELD(CanCollectPremium2).Optional();
    FIELD(CanNotCollectFree).Optional();
    FIELD(CanNotCollectPremium).Optional();
    FIELD(CanNotCollectPremium2).Optional();
    FIELD(CollectedFree).Optional();
    FIELD(CollectedPremium).Optional();
    FIELD(CollectedPremium2).Optional();
    FIELD(Progress);
    FIELD(LastCompleted).Optional();
    FIELD(FirstNotCompleted).Optional();
    FIELD(Unlocked).Optional();
}

namespace {

// An empty list does nothing, which is how the optional decorations can be left out. Each handle
// in a list must be set.
void ShowAll(const std::vector<Handle<SceneObject>>& objects, bool shown) {
    for (const Handle<SceneObject>& object : objects) {
        object->SetActive(shown);
    }
}

}

void BattlepassRewardUI::Init(Handle<IBattlePass> pass, int32_t index, Callback onCollect,
                              std::function<void(BattlePassRewardType)> onBuyPass) {
    BattlePass = pass;
    Index = index;
    OnCollect = std::move(onCollect);
    OnBuyPass = std::move(onBuyPass);
    UpdateUIState();
}

void BattlepassRewardUI::UpdateUIState() {
    const IBattlePass& pass = *BattlePass;
    const IBattlePassConfig& config = pass.Config();
    const int32_t level = pass.Level();
    // Index counts from 0 and Level() is the number of levels reached, so at level 3 the cells 0
    // to 2 are reached and cell 3 comes next.
    const bool reached = Index < level;
    // At level 0 this asks for level -1, for which the config gives 0, so the first stretch starts
    // at zero points.
    const float low = static_cast<float>(config.GetLevelPoints(level - 1));
    const float high = static_cast<float>(config.GetLevelPoints(level));
    const float span = high - low;
    // The share is 0 when both thresholds are equal, which also avoids dividing by zero.
    const float share = span > 0 ? (static_cast<float>(pass.Points()) - low) / span : 0.0f;
    float fill = reached ? 1.0f : 0.0f;
    // The stretch between two levels is split over two cells: its first half fills the upper half
    // of the last reached cell, its second half the lower half of the next. At level 3 with
    // thresholds 100 and 200, 130 points give a share of 0.3, so cell 2 fills to 0.8 and cell 3
    // stays at 0. At 180 points cell 2 is full and cell 3 stands at 0.3. On a completed ladder the
    // last cell keeps its full bar.
    if (level == Index + 1 && level < config.LevelCount()) {
        fill = std::clamp(share + 0.5f, 0.0f, 1.0f);
    } else if (Index == level) {
        fill = std::clamp(share - 0.5f, 0.0f, 1.0f);
    }
    Progress->SetFillAmount(fill);
    LevelText->SetText(Format("{0}", Index + 1));
    ShowAll(LastCompleted, reached && Index + 1 == level);
    ShowAll(FirstNotCompleted, !reached && Index == level);
    ShowAll(Unlocked, reached);
    ShowTrack(BattlePassRewardType::Free, *FreeReward, reached);
    ShowTrack(BattlePassRewardType::Premium, *PremiumReward, reached);
    ShowTrack(BattlePassRewardType::Premium2, *Premium2Reward, reached);
}

void BattlepassRewardUI::ShowTrack(BattlePassRewardType type, ItemIconUI& icon, bool reached) {
    const IBattlePass& pass = *BattlePass;
    const bool collected = pass.IsRewardCollected(Index, type);
    const bool owned = pass.OwnsTrack(type);
    const IBattlePassLevelReward* level = pass.Config().GetLevelRewards(Index);
    if (const Ref<IReward> reward = level ? level->Reward(type) : nullptr) {
        icon.Init(reward);
    }
    const Handle<BattlepassRewardUI> cell(this);
    // Ownership is left out on purpose of the tap: an unowned paid reward must stay tappable,
    // since its handler then offers the pass.
    if (reached && !collected) {
        icon.SetOnTapAction([cell, type] {
            if (!cell) {
                return;
            }
            if (type == BattlePassRewardType::Free) {
                cell->OnCollectFree();
            } else if (type == BattlePassRewardType::Premium) {
                cell->OnCollectPremium();
            } else {
                cell->OnCollectPremium2();
            }
        });
    } else {
        // An empty action replaces one set by an earlier draw, so a reward just collected cannot
        // be tapped again.
        icon.SetOnTapAction([] {});
    }
    switch (type) {
    case BattlePassRewardType::Free:
        ShowAll(LockedFree, !reached);
        ShowAll(CollectedFree, collected);
        ShowAll(CanCollectFree, reached && !collected);
        ShowAll(CanNotCollectFree, !reached || collected);
        break;
    case BattlePassRewardType::Premium:
        // A paid track is locked by the level or by a missing pass. A reached, uncollected reward
        // without the pass shows only the lock: neither the "can collect" nor the "cannot collect"
        // objects are on.
        ShowAll(LockedPremium, !reached || !owned);
        ShowAll(CollectedPremium, collected);
        ShowAll(CanCollectPremium, reached && !collected && owned);
        ShowAll(CanNotCollectPremium, !reached || collected);
        break;
    case BattlePassRewardType::Premium2:
        ShowAll(LockedPremium2, !reached || !owned);
        ShowAll(CollectedPremium2, collected);
        ShowAll(CanCollectPremium2, reached && !collected && owned);
        ShowAll(CanNotCollectPremium2, !reached || collected);
        break;
    }
}

void BattlepassRewardUI::OnCollectFree() {
    Collect(BattlePassRewardType::Free, *FreeReward);
}

void BattlepassRewardUI::OnCollectPremium() {
    // Without the pass the tap becomes an offer to buy and nothing is collected; with no buy
    // callback set it does nothing.
    if (!BattlePass->HasPass()) {
        if (OnBuyPass) {
            OnBuyPass(BattlePassRewardType::Premium);
        }
        return;
    }
    Collect(BattlePassRewardType::Premium, *PremiumReward);
}

void BattlepassRewardUI::OnCollectPremium2() {
    if (!BattlePass->HasPass2()) {
        if (OnBuyPass) {
            OnBuyPass(BattlePassRewardType::Premium2);
        }
        return;
    }
    Collect(BattlePassRewardType::Premium2, *Premium2Reward);
}

// Collecting comes first, because the effects need the received rewards and the redraw needs the
// new collected state. The effects start from the tapped icon.
void BattlepassRewardUI::Collect(BattlePassRewardType type, ItemIconUI& icon) {
    const Ref<ReceivedRewards> received = BattlePass->CollectReward(Index, type);
    UI::ShowFlyEffects(received.Get(), &icon.GetTransform());
    if (OnCollect) {
        OnCollect();
    }
    UpdateUIState();
}

}

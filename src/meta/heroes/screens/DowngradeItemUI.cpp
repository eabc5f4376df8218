/*
 * Shows an item with the copies its ranks would return, then performs the downgrade on request.
 * Init stores the item before anything else because Refund reads it, and ends by selecting the
 * rank choice, which raises the flag that OnDowngrade demands. A successful downgrade runs the
 * completion and then destroys the popup's scene object, while a refused one changes nothing here.
 */
#include "meta/heroes/screens/DowngradeItemUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/heroes/EquipmentItem.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/menu/ItemListUI.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/kinds/EquipmentItemRewards.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/widgets/TabBarUI.h"

#include <algorithm>

namespace game {

DESCRIBE(DowngradeItemUI, Component) {
    FIELD(ItemIconUI);
    FIELD(ItemListUI).Optional();
    FIELD(TabBarUI).Optional();
    FIELD(DowngradeText);
    METHOD(OnSelectRankDowngrade);
    METHOD(OnSelectLevelsDowngrade);
    METHOD(OnDowngrade);
    METHOD(OnClose);
}

void DowngradeItemUI::Init(const Ref<EquipmentItem>& item, std::function<void()> completion) {
    Item = item;
    OnComplete = std::move(completion);
    ItemIconUI->InitWithoutSpareCount(item);
    if (TabBarUI) {
        TabBarUI->SetActive(false);
    }
    if (ItemListUI) {
        ItemListUI->Init(Refund(), true);
    }
    OnSelectRankDowngrade();
}

// Counted from the ranks the item has now, so it has to be asked before the downgrade. No copies
// or no config gives an empty list, otherwise one reward holds the full count.
std::vector<Ref<IReward>> DowngradeItemUI::Refund() const {
    const int32_t copies = Profile().Equip().GetCopiesInRanks(*Item);
    if (copies <= 0 || !Item->Config()) {
        return {};
    }
    return {EquipmentItemReward::Make(Item->Config(), copies)};
}

void DowngradeItemUI::OnSelectRankDowngrade() {
    DowngradeRank = true;
    DowngradeText->SetText(Localized("downgrade_ui.rank_text"));
}

void DowngradeItemUI::OnDowngrade() {
    if (!DowngradeRank || !Profile().Equip().DowngradeEquipment(Item.Get())) {
        return;
    }
    if (OnComplete) {
        OnComplete();
    }
    OnClose();
}

void DowngradeItemUI::OnClose() {
    Destroy(GetSceneObject());
}

void DowngradeItemUI::MergeEquipmentItems(std::vector<Ref<IReward>>& rewards) {
    std::vector<std::pair<EquipmentItemKey, int>> counts;
    std::erase_if(rewards, [&counts](const Ref<IReward>& reward) {
        const auto* item = dynamic_cast<const EquipmentItemReward*>(reward.Get());
        if (!item) {
            return false;
        }
        // Rarity and Level keep their defaults here, so two rewards match whenever their configs
        // match.
        const EquipmentItemKey key{.Item = item->Config()};
        const auto found = std::ranges::find_if(counts, [&key](const auto& entry) { return entry.first == key; });
        if (found == counts.end()) {
            counts.emplace_back(key, 1);
        } else {
            ++found->second;
        }
        return true;
    });
    std::vector<Ref<IReward>> merged;
    for (const auto& [key, count] : counts) {
        merged.push_back(EquipmentItemReward::Make(key.Item, count));
    }
    // For example, single copies A, coins, B, A turn into two of A, one B, then coins.
    rewards.insert(rewards.begin(), merged.begin(), merged.end());
}

}

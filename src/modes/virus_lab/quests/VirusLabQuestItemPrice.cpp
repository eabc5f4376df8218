/*
 * Holds what item prices share: change callbacks on the battle's quest-item event, the count held
 * and the hand-over. Stock lives in the lab's component, while drops belong to the running battle.
 */
#include "modes/virus_lab/quests/VirusLabQuestItemPrice.h"

#include "modes/virus_lab/quests/VirusLabQuestAccess.h"
#include "modes/virus_lab/quests/items/VirusLabQuestItemRules.h"
#include "modes/virus_lab/state/VirusLabQuestItemConfig.h"

namespace game {

Subscription VirusLabQuestItemPrice::Subscribe(Callback action) const {
    return VirusLabQuestAccess::Battle().OnQuestItemsChanged.Add(std::move(action));
}

void VirusLabQuestItemPrice::Unsubscribe(Subscription subscription) const {
    VirusLabQuestAccess::Battle().OnQuestItemsChanged.Remove(subscription);
}

int VirusLabQuestItemPrice::HeldCount(const Ref<VirusLabQuestItemConfig>& item) {
    return item ? VirusLabQuestAccess::Lab().GetQuestItemCount(item->ItemId) : 0;
}

void VirusLabQuestItemPrice::SpendItem(const Ref<VirusLabQuestItemConfig>& item, int amount) {
    if (!item) {
        return;
    }
    VirusLabQuestAccess::Lab().SpendQuestItems(item->ItemId, amount);
    VirusLabBattle& battle = VirusLabQuestAccess::Battle();
    // Asked only after the stock has been reduced, so the answer reflects what the hero has left.
    // Drops stay in the world while the item is still useful.
    if (!battle.IsQuestItemUseful(item)) {
        battle.DestroyQuestItemDrops(item);
    }
}

}

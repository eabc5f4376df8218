#pragma once

#include "modes/virus_lab/quests/IVirusLabQuestCost.h"

namespace game {

class VirusLabQuestItemConfig;

/// A price of a deliver objective paid in quest items, of one kind or of several. Every such price watches the quest
/// items held, and hands an item over in the same way: it leaves the hero's stock, and once no quest needs the item
/// any more its drops are cleared from the world.
class VirusLabQuestItemPrice : public IVirusLabQuestCost {
public:
    engine::Subscription Subscribe(engine::Callback action) const override;
    void Unsubscribe(engine::Subscription subscription) const override;

protected:
    /// How many of the item the hero holds; none of no item.
    static int HeldCount(const Ref<VirusLabQuestItemConfig>& item);
    /// Hands over the amount of the item; nothing of no item.
    static void SpendItem(const Ref<VirusLabQuestItemConfig>& item, int amount);
};

}

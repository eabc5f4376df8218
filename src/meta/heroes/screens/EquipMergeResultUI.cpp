/*
 * Fills the item icon, the comparison rows and the traits, and switches itself on last, so it
 * appears already filled. Without a previous item the comparison is left untouched and the traits
 * list receives null.
 */
#include "meta/heroes/screens/EquipMergeResultUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/heroes/EquipmentItem.h"
#include "meta/heroes/screens/EquipStatsCompareUI.h"
#include "meta/heroes/screens/TraitsListView.h"
#include "meta/menu/ItemIconUI.h"

namespace game {

DESCRIBE(EquipMergeResultUI, Component) {
    FIELD(ItemIconUI);
    FIELD(EquipStatsCompare).Optional();
    FIELD(Traits);
}

void EquipMergeResultUI::Init(const Ref<EquipmentItem>& item, const EquipmentItem* previous) {
    ItemIconUI->InitWithoutSpareCount(item);
    if (EquipStatsCompare && previous) {
        EquipStatsCompare->SetTo(EquipStatsCompareUI::RankAndBaseStat(*previous, *item));
    }
    Traits->SetTo(*item, previous);
    SetActive(true);
}

}

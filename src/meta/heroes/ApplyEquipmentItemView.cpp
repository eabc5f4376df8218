/*
 * Adds the wear of each configured item to the hero's view, one after another in list order,
 * skipping empty entries.
 */
#include "meta/heroes/ApplyEquipmentItemView.h"

#include "battle/runtime/hero/Hero.h"
#include "battle/units/unit/HeroView.h"
#include "engine/reflect/Describe.h"
#include "meta/heroes/EquipmentItem.h"
#include "meta/heroes/EquipmentItemConfig.h"

namespace game {

DESCRIBE(ApplyEquipmentItemView, HeroAction) {
    FIELD(Configs);
}

void ApplyEquipmentItemView::Apply(game::Hero& hero, const UnitActionContext&) {
    // A hero without a transform, or with a view of another kind, gives no handle, and the action
    // does nothing.
    const Handle<HeroView> view = hero.Transform ? Cast<HeroView>(hero.Transform->View) : nullptr;
    if (!view) {
        return;
    }
    for (const Ref<EquipmentItemConfig>& config : Configs) {
        if (config) {
            const Ref<EquipmentItem> item = EquipmentItem::Make(config);
            view->AddWear(item.Get(), true);
        }
    }
}

}

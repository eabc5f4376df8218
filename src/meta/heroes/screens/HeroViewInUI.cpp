/*
 * Makes a hero item from a configuration and hands it, with the given equipment, to
 * EquipmentItemExtensions, which works on the optional hero view and weapons holder.
 */
#include "meta/heroes/screens/HeroViewInUI.h"

#include "battle/runtime/hero/HeroWeaponsHolder.h"
#include "battle/units/unit/HeroView.h"
#include "engine/reflect/Describe.h"
#include "meta/heroes/EquipmentItemExtensions.h"
#include "meta/heroes/HeroConfig.h"
#include "meta/heroes/HeroItem.h"

namespace game {

namespace {

/// A popup has room for a weapon in each hand.
constexpr int32_t MaxShownWeapons = 2;

}

DESCRIBE(HeroViewInUI, Component) {
    FIELD(HeroView).Optional();
    FIELD(HeroWeaponsHolder).Optional();
}

void HeroViewInUI::SetEquipTo(const Ref<HeroConfig>& hero, const std::vector<Ref<EquipmentItem>>& items) {
    // A null hero gives a null item, which is still passed on, so the call below runs either way.
    const Ref<HeroItem> item = hero ? HeroItem::Make(hero) : nullptr;
    if (item) {
        item->Rank = 0;
    }
    EquipmentItemExtensions::ApplyTo(items, item.Get(), HeroView.Get(), HeroWeaponsHolder.Get(), MaxShownWeapons,
                                     false);
}

}

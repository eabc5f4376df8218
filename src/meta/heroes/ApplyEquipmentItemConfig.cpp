/*
 * Equips the battle hero with an item made on the spot; without an item configuration or the
 * game's equipment catalogue the hero is left untouched.
 */
#include "meta/heroes/ApplyEquipmentItemConfig.h"

#include "battle/runtime/hero/Hero.h"
#include "engine/reflect/Describe.h"
#include "meta/heroes/EquipmentItem.h"
#include "meta/heroes/EquipmentItemConfig.h"
#include "meta/heroes/EquipmentsConfig.h"
#include "meta/profile/Game.h"
#include "meta/profile/GameConfig.h"

namespace game {

DESCRIBE(ApplyEquipmentItemConfig, HeroAction) {
    FIELD(Config);
    FIELD(Level).Optional();
    FIELD(Rank).Optional();
}

void ApplyEquipmentItemConfig::Apply(game::Hero& hero, const UnitActionContext&) {
    const Ref<EquipmentsConfig>& catalogue = Game::Config()->Equipments;
    if (!Config || !catalogue) {
        return;
    }
    const Ref<EquipmentItem> item = EquipmentItem::Make(Config);
    // The rank has to be on the item before ApplyToHero, which receives the class level
    // separately.
    item->Rank = Rank;
    item->ApplyToHero(*catalogue, hero, nullptr, Level, true);
}

}

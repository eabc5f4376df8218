/*
 * Gives icon data its default background, looked up by rarity in the equipment config, and its
 * default of no custom view.
 */
#include "meta/menu/IIconUIData.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "meta/heroes/EquipmentsConfig.h"
#include "meta/menu/IIconUIDataTooltip.h"
#include "meta/profile/Game.h"
#include "meta/profile/GameConfig.h"

namespace game {

Ref<Sprite> IIconUIData::IconBackUI() const {
    const Ref<GameConfig>& config = Game::Config();
    // Null when the config isn't there, so callers must cope without a tile.
    if (!config || !config->Equipments) {
        return nullptr;
    }
    return config->Equipments->RaritySlot(RarityUI());
}

Handle<Component> IIconUIData::InstantiateCustomUI(Transform&, ItemIconUI&) const {
    return nullptr;
}

}

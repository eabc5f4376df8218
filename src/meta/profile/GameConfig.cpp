/*
 * Describes the root configuration to the asset reflection, field by field under the member names;
 * the starting player, battle and visual settings are not marked optional, while the other four
 * are.
 */
#include "meta/profile/GameConfig.h"

#include "battle/runtime/core/BattleConfig.h"
#include "engine/reflect/Describe.h"
#include "meta/heroes/EquipmentsConfig.h"
#include "meta/heroes/HeroConfig.h"
#include "meta/heroes/PetConfig.h"
#include "meta/menu/VisualConfig.h"
#include "meta/profile/PlayerProfileContainer.h"
#include "meta/server_client/social/SaveProgressConfig.h"

namespace game {

DESCRIBE(GameConfig, Asset) {
    FIELD(InitPlayer);
    FIELD(Battle);
    FIELD(Visual);
    FIELD(Equipments).Optional();
    FIELD(Pets).Optional();
    FIELD(Heroes).Optional();
    FIELD(SaveProgress).Optional();
}

}

/*
 * Gives the hero the configured start weapon and then has the battle refresh weapon ranges;
 * without a configuration or start weapon it does nothing.
 */
#include "modes/virus_lab/objects/loot/VirusLabAddWeapon.h"

#include "battle/runtime/hero/Hero.h"
#include "battle/units/weapons/RangedWeaponConfig.h"
#include "engine/reflect/Describe.h"
#include "modes/virus_lab/state/VirusLabConfig.h"
#include "modes/virus_lab/world/VirusLabBattle.h"

namespace game {

DESCRIBE(VirusLabAddWeapon, HeroAction) {}

void VirusLabAddWeapon::Apply(Hero& hero, const UnitActionContext&) {
    const Ref<VirusLabConfig>& config = VirusLabBattle::Config();
    if (!config || !config->StartWeapon) {
        return;
    }
    hero.AddWeapon(*config->StartWeapon, -1, true);
    if (VirusLabBattle::Active) {
        // Runs after the weapon is added, so that the refresh finds it on the hero.
        VirusLabBattle::Active->RefreshWeaponsRange(hero);
    }
}

}

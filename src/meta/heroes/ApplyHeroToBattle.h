#pragma once

#include "battle/runtime/hero/Hero.h"

#include <cstdint>

namespace game {

class HeroConfig;

/// Equips a battle's hero as a preset hero at a set rank, in place of the player's selected one; the player's
/// equipment, evolve and selected pet still count.
class ApplyHeroToBattle final : public Hero::IData {
public:
    Ref<HeroConfig> Hero;
    int32_t Rank = 0;
    bool FavoriteWeapon = false;  ///< The hero's favourite weapon replaces the worn item of its class.

    void ApplyToHero(game::Hero& hero, bool applyTraits, bool applyPets) override;
};

}

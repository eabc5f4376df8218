#pragma once

#include "battle/runtime/core/Rarity.h"

namespace game {

class EquipmentsConfig;
class HeroesConfig;
class IRandom;
class PetsConfig;
class PublicHeroInfo;

/// The configurations that a made-up hero draws its hero, its worn items and its pet from; each may be missing, and
/// a missing one leaves its part of the hero as in a new record. Every draw comes from the given source, in the
/// order the calls are made, so that one seed always gives one hero.
struct BotHeroLooks {
    const HeroesConfig* Heroes = nullptr;
    const EquipmentsConfig* Equipment = nullptr;
    const PetsConfig* Pets = nullptr;

    /// A random hero whose rarity is at most the given one; the id stays as it was when there is none.
    void DrawHero(PublicHeroInfo& hero, Rarity highest, IRandom& random) const;
    /// One random item of that rarity from each of the helmets, armours, boots, gloves, melee and ranged weapons.
    void DrawItems(PublicHeroInfo& hero, Rarity rarity, IRandom& random) const;
    /// A random pet of that rarity; without one the hero has no pet.
    void DrawPet(PublicHeroInfo& hero, Rarity rarity, IRandom& random) const;
    /// The class levels, one for each class slot and one more.
    int LevelCount() const;
    /// Every made item counts as worn: its slot is the class of its configuration.
    static void WearAll(PublicHeroInfo& hero);
};

}

#pragma once

#include "meta/heroes/Trait.h"
#include "meta/menu/IIconUIData.h"
#include "meta/profile/ProfileObjectWithConfig.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class EquipmentItemConfig;
class Hero;
class HeroConfig;
class HeroesConfig;
class IWeaponConfigModificator;
class Unit;

/// A hero the player holds: copies while Rank is -1, then an unlocked hero whose copies pay its stars. Saved by the
/// name of its configuration, which it finds again among the configured heroes. Its icon is the hero's, with its rank.
class HeroItem final : public IIconUIData, public ITraitsList, public ProfileObjectWithConfig<HeroConfig> {
public:
    int32_t Rank = -1;
    int32_t Copy = 0;

    /// A new locked entry of the configuration.
    static Ref<HeroItem> Make(const Ref<HeroConfig>& config);

    /// The configuration, found by Name when it is not known yet; an unknown name stays, standing in as the first
    /// hero.
    const Ref<HeroConfig>& Config(const HeroesConfig& heroes);
    /// The cached configuration only.
    const Ref<HeroConfig>& Config() const { return CachedConfig(); }

    Ref<Sprite> IconUI() const override;
    game::Rarity RarityUI() const override;
    /// The text of the key that is the hero's asset name.
    std::string CaptionUI() const override;
    std::string DescriptionUI() const override { return {}; }
    /// "Lv. {0}" with the rank.
    std::string AmountUI() const override;

    bool IsUnlocked() const { return Rank != -1; }
    bool IsMaxLevel(const HeroesConfig& heroes) const;
    std::vector<Trait> GetTraits() const override;
    std::vector<Trait> GetFavoriteWeaponTraits() const;
    /// None unless the item is the hero's favourite weapon.
    std::vector<Ref<IWeaponConfigModificator>> GetFavoriteWeaponModificators(const EquipmentItemConfig* item) const;
    /// In a real battle: the hero's traits act on the battle hero and the pet, then the hero's own action runs.
    void ApplyToHero(Hero& hero, Unit* pet) const;
};

}

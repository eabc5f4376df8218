#pragma once

#include "battle/runtime/core/Rarity.h"
#include "meta/heroes/EquipmentClass.h"
#include "meta/heroes/Trait.h"
#include "meta/payments/IPurchaseProduct.h"
#include "meta/rewards/resources/AbstractConfig.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace game {

class EquipmentsConfig;
class Hero;
class HeroWear;
class HeroItem;
class IShopItemPrice;
class IWeaponConfigModificator;
class IWeaponSkin;
class TraitPresetEquip;
class WeaponConfig;

/// One item of the hero's gear, as the rewards and the collection show it. Its skins sold for real money make it a
/// product, the skin's index being the purchase's payload.
class EquipmentItemConfig : public AbstractConfig, public IPurchaseProduct {
public:
    /// A look of the item; its index in Skins is the skin's number.
    struct SkinConfig {
        Ref<Sprite> Icon;
        Ref<Sprite> InventoryIcon;
        std::string Name;                      ///< A text key.
        std::string Description;               ///< A text key.
        int32_t AddStatValue = 0;              ///< Added to the item's base stat while the skin is owned.
        Ref<IShopItemPrice> Price;             ///< None for a skin that cannot be bought.
        Ref<IWeaponSkin> Skin;                 ///< The weapon's look; none: the icon's.
        mutable Ref<IWeaponSkin> DefaultSkin;  ///< Made from Icon on first use; never saved.

        /// Skin when set, else a look made of Icon, none without one.
        const Ref<IWeaponSkin>& EffectiveSkin() const;
    };

    /// A trait of the item and the rarity band from which it counts.
    struct TraitConfigEquip {
        game::Rarity Rarity = game::Rarity::Common;
        Ref<TraitPresetEquip> Bonus;

        /// The label of the entry in the item editor.
        std::string GetDescription() const;
    };

    /// A battle weapon built for one list of modificators.
    struct WeaponArchetypeWithModificators {
        std::vector<Ref<IWeaponConfigModificator>> Modificators;
        Ref<WeaponConfig> Arhectype;
    };

    using Modificators = std::vector<Ref<IWeaponConfigModificator>>;

    Ref<Sprite> Icon;
    game::Rarity Rarity = game::Rarity::Common;
    EquipmentClass Class = EquipmentClass::MeleeWeapon;
    std::string Description;  ///< A text key; empty: no description.
    std::vector<std::string> Tags;
    std::vector<SkinConfig> Skins;
    Ref<WeaponConfig> WeaponArchetype;   ///< Weapon classes only.
    Ref<TraitPresetEquip> DefaultTrait;  ///< Works whenever the item is worn.
    std::vector<TraitConfigEquip> Traits;
    std::vector<Handle<HeroWear>> Wear;  ///< Pieces the item puts on a hero's figure; often none.
    /// Built weapons by their modificators; kept for the run, never saved.
    mutable std::vector<WeaponArchetypeWithModificators> WeaponArchetypesByRarity;

    /// The asset name.
    std::string Id() const override;
    std::string ProductDescription() const override;
    std::string GetAnalyticsId(const std::string& payload) const override;
    /// The name of the bought skin's icon.
    std::string GetAnalyticsIdDetails(const std::string& payload) const override;
    /// Grants the skin of the payload to the current player.
    void CompleteUnhandledPurchase(const Purchaser::Purchase& purchase) override;

    /// The skin index that a purchase's payload names; none for a payload that is no index.
    static std::optional<int32_t> SkinIndexOf(const std::string& payload);

    /// The text of the key that is its asset name.
    std::string Caption() const;
    /// The text of Description; empty without one.
    std::string GetDescription() const;

    /// The traits that have a preset and are available at the rank, in order.
    std::vector<TraitConfigEquip> GetActiveTraits(const EquipmentsConfig& catalogue, int32_t rank) const;
    /// Every trait at the rank, with its state and stars.
    std::vector<Trait> GetTraits(const EquipmentsConfig& catalogue, int32_t rank) const;
    /// The item's own tags and those of its active traits; a trait may drop the ones gathered before it.
    std::vector<std::string> GetTags(const EquipmentsConfig& catalogue, int32_t rank) const;

    /// The weapon modificators of the active traits at the rank, then the favourite weapon's.
    Modificators GetConfigModificators(const EquipmentsConfig& catalogue, int32_t rank,
                                       const Modificators* favoriteModificators) const;
    /// The battle weapon with those modificators, built once a list; none for an item without a weapon.
    Ref<WeaponConfig> GetWeaponArchetype(const EquipmentsConfig& catalogue, int32_t rank,
                                         const Modificators* favoriteModificators) const;
    /// Gives the battle hero the item's weapon, changed by the hero's favourite-weapon modificators when it is that
    /// hero's favourite, then runs its traits, and the favourite weapon's traits and action, on the hero.
    void ApplyToHero(const EquipmentsConfig& catalogue, Hero& hero, const HeroItem* heroItem, int32_t rank,
                     int32_t level, int32_t skin, bool applyTraits) const;

    /// The item's own value of its base stat at the rank.
    float GetBaseStatValue(const EquipmentsConfig& catalogue, int32_t rank) const;
    /// The percentage of the base value that counts while the item is worn: 100 and what its traits add.
    float GetPercentsFromRank(const EquipmentsConfig& catalogue, int32_t rank) const;
    /// What the class level adds while the item is worn; 0 below level 1.
    float GetFromSlots(const EquipmentsConfig& catalogue, int32_t level) const;

private:
    static void ApplyFavouriteWeaponTraits(const HeroItem& heroItem, Hero& hero);
};

}

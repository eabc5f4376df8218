/*
 * Builds a small in-memory equipment catalogue and a loaded player profile for tests to work on.
 * The constructor fills the resource list and the catalogue first, then makes the profile from
 * them and loads it. Tests put items in with Built and act on them through Equip and Wallet. The
 * profile refers to the same catalogue object, so a derived fixture or a test can still change
 * prices, skins or item lists afterwards.
 */
#pragma once

#include "meta/heroes/EquipComponent.h"
#include "meta/heroes/EquipmentItemConfig.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PlayerProfileContainer.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/resources/MetaResourceConfig.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/shop/IPrice.h"
#include "presentation/localisation/Localization.h"
#include "support/EngineTest.h"

namespace game {

/// A profile whose catalogue holds two common swords that raise attack and a helmet that raises health, with one
/// material for common items.
class EquipmentFixture : public EngineTest {
protected:
    EquipmentFixture() {
        Localization::LoadAtOnce();  // A shortfall opens the wallet's offer, which shows texts.
        Material->SetAssetPath("Resources/Scrap");
        Currency->SetAssetPath("Resources/Stars");
        Resources->Resources = {Material, Currency};
        Resources->InitResources();
        Catalogue->PartsForUnlock = 10;
        Catalogue->PricesForRank = {10};
        Catalogue->RankMax = 3;
        Catalogue->RankToRarityStep = 25;
        Catalogue->Rarities = {{.Copy = Material}};
        Catalogue->StarExchangeCurrency = Currency;
        Catalogue->StarExchangePrices = {{.Rarity = Rarity::Common, .Price = 5}};
        Catalogue->BaseItemStatByType = {HeroStatType::Attack, HeroStatType::Health};
        EquipmentsConfig::BaseStat attack{.Type = HeroStatType::Attack};
        // The outer list goes by rarity, the inner one by rank: a common attack item at rank 0
        // gives 10.
        attack.ValueByRank.ValuesByRarity = {{10, 20, 30}};
        attack.ValueByRank.SlotByRarity = {{3}};
        EquipmentsConfig::BaseStat health{.Type = HeroStatType::Health};
        health.ValueByRank.ValuesByRarity = {{40.7F}};
        Catalogue->BaseStats = {attack, health};
        Catalogue->MeleeWeapons = {Sword, Axe};
        Catalogue->Helmets = {Helmet};
        Profile = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{Resources, Catalogue});
        Profile->Load();
    }

    // Static, so the member initialisers below can call it before the constructor body runs.
    static Ref<EquipmentItemConfig> MakeItem(const std::string& path, EquipmentClass type) {
        Ref<EquipmentItemConfig> item = New<EquipmentItemConfig>();
        item->SetAssetPath(path);
        item->Class = type;
        return item;
    }

    EquipComponent& Equip() const { return Profile->Equip(); }
    ResourcesComponent& Wallet() const { return Profile->Resources(); }
    // Puts the item in the profile, then overwrites its rank and copies directly. Nothing is paid
    // and RankMax is not checked here, so a test may ask for rank 7 although the cap is 3. Later
    // moves on the profile show on the returned item.
    Ref<EquipmentItem> Built(const Ref<EquipmentItemConfig>& config, int32_t rank, int32_t copies) {
        Ref<EquipmentItem> item = Equip().AddFullEquipment(config);
        item->Rank = rank;
        item->Copy = copies;
        return item;
    }

    Ref<MetaResourceConfig> Material = New<MetaResourceConfig>();
    Ref<MetaResourceConfig> Currency = New<MetaResourceConfig>();
    Ref<MetaResourcesConfig> Resources = New<MetaResourcesConfig>();
    Ref<EquipmentsConfig> Catalogue = New<EquipmentsConfig>();
    Ref<EquipmentItemConfig> Sword = MakeItem("Equipment/Sword", EquipmentClass::MeleeWeapon);
    Ref<EquipmentItemConfig> Axe = MakeItem("Equipment/Axe", EquipmentClass::MeleeWeapon);
    Ref<EquipmentItemConfig> Helmet = MakeItem("Equipment/Helmet", EquipmentClass::Helmet);
    // Null until the constructor body has filled the catalogue; a derived fixture may replace it.
    Ref<PlayerProfile> Profile;
};

}

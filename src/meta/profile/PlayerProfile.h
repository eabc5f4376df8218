#pragma once

#include "battle/runtime/hero/Hero.h"
#include "engine/object/OrderedMap.h"
#include "engine/reflect/Json.h"
#include "meta/profile/IProfileComponent.h"
#include "meta/profile/ProfileComponentList.h"

#include <ranges>
#include <string>
#include <vector>

namespace game {

class ArenaConfig;
class HeroItem;
class PetItem;
class PublicPlayerInfo;

/// The one in-memory state of a player: it makes and owns every profile component, wires them to each other,
/// initialises them from the saved record and the configuration assets, fans every lifecycle call out to them in slot
/// order and gathers their models back into the record when the game saves. The live profile is published by the
/// current-player holder; the cloud save also builds short-lived ones from server records.
class PlayerProfile final : public ProfileComponentList, public Hero::IData {
public:
    /// The save format version that this build writes into every record.
    static constexpr int SaveVersion = 3;

    bool AnalyticsBan = false;  ///< Set by the analytics component's ban rules; not saved.
    bool Ban = false;
    bool LeadeboardBan = false;

    /// Makes every component, fills every slot and initialises them from the record, which the components then share.
    PlayerProfile(std::string playfabId, Ref<ProfileModel> data, ProfileConfigs configs);

    /// "Local" while the player has never logged in.
    const std::string& PlayfabId() const { return _playfabId; }
    bool Admin() const { return _admin; }
    bool IsCheater() const { return Ban || LeadeboardBan; }
    bool IsLoggedInToPlayfab() const { return _isLoggedInToPlayfab; }
    /// The record the profile was built from, with the components' models in it.
    ProfileModel& Data() const { return *_data; }
    /// One component per slot, in slot order.
    const std::vector<Ref<IProfileComponent>>& Components() const { return _components; }

    /// The components that are a T, in slot order; each walk reads the list anew.
    template <class T>
    auto GetComponents() const {
        return _components |
               std::views::transform([](const Ref<IProfileComponent>& component) { return Cast<T>(component.Get()); }) |
               std::views::filter([](T* component) { return component != nullptr; });
    }

    /// Loads every component, then tells them of a new application version when the record was stored by another.
    void Load();
    void GameStart();
    /// Gathers the models into the record and returns it; writes nothing to storage.
    ProfileModel& Save();
    void ReturnAfterLongPause();
    void BeforeMainMenuLoaded();
    void OnMainMenuLoaded();
    void OnBattleLoaded();
    /// Offers the purchase to the components in order until one grants it.
    bool CompletePurchase(IPurchaseProduct& product, const Purchaser::Purchase& purchase);
    /// Every product that the components sell, in slot order.
    std::vector<Ref<IPurchaseProduct>> GetPurchaseProducts() const;
    /// Told by the current-player holder of every login: takes the player id and the session token.
    void LoginToServer(const std::string& playfabId, const std::string& jwtToken);
    /// Closes the profile's realtime hub.
    void Deinit();
    /// Adds the wallet's, the equipment's, the pet's and the hero's fields, then the landscape and spawn of the
    /// arena's first entry (empty texts when it has none), for a level's analytics.
    void FillAnalyticsData(engine::OrderedMap<std::string, engine::Json>& data, const ArenaConfig& arena) const;
    /// The player's own public card, as the players service keeps it.
    Ref<PublicPlayerInfo> GetPublicPlayerInfo() const;

    /// Prepares the battle hero with the selected hero and the selected pet.
    void ApplyToHero(Hero& hero, bool applyTraits, bool applyPets) override;
    /// Prepares the battle hero from the meta-game: the stats with the evolve bonuses, evolve's battle actions, every
    /// worn item (the hero's favourite weapon in place of its class's item when replacing), the pet and the hero.
    void ApplyToHero(const Ref<HeroItem>& selectedHero, PetItem* pet, bool replaceFavoriteWeapon, Hero& hero,
                     bool applyTraits, bool applyPets);

private:
    template <class Call>
    void ForEachComponent(Call call) const {
        for (const Ref<IProfileComponent>& component : _components) {
            call(*component);
        }
    }

    void MakeComponents();
    void DressView(const Ref<HeroItem>& selectedHero, Hero& hero);
    void ApplyEquipment(const Ref<HeroItem>& selectedHero, bool replaceFavoriteWeapon, Hero& hero, bool applyTraits);
    void WireComponents();

    std::string _playfabId;
    bool _admin = false;
    bool _isLoggedInToPlayfab = false;
    std::vector<Ref<IProfileComponent>> _components;
    Ref<ProfileModel> _data;
};

}

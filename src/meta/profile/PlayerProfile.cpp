/*
 * Builds a player's components around one shared record and then drives them. Construction makes
 * them all, fills the sibling slots and only then calls Init; the load, start, menu and battle
 * calls that follow are walks over the same list. Save pulls the models back into that record. A
 * login changes the player id and hands the session token to the server connection. For a battle,
 * the equipment, evolve, pet and hero components are applied in turn to one Hero.
 */
#include "meta/profile/PlayerProfile.h"

#include "battle/runtime/arena/ArenaConfig.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/unit/HeroStatsFromMeta.h"
#include "battle/units/unit/HeroView.h"
#include "engine/build_info/BuildInfo.h"
#include "engine/object/Log.h"
#include "meta/abtests/ABTestComponent.h"
#include "meta/ads/Ads.h"
#include "meta/analytics/Analytics.h"
#include "meta/evolve/EvolveComponent.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/heroes/EquipmentItemConfig.h"
#include "meta/heroes/EquipmentItemExtensions.h"
#include "meta/heroes/HeroesComponent.h"
#include "meta/payments/IPurchaseProduct.h"
#include "meta/pets/PetItem.h"
#include "meta/pets/PetsComponent.h"
#include "meta/profile/ProfileComponentWithData.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/ServerHttpRequests.h"
#include "meta/server_client/SignalRequests.h"
#include "meta/server_client/services/PlayerRequests.h"

namespace game {

// Members are initialised in the order of their declaration, so _admin must stay declared before
// _data: it reads data->Admin while data has not been moved from yet.
PlayerProfile::PlayerProfile(std::string playfabId, Ref<ProfileModel> data, ProfileConfigs configs)
    : _playfabId(std::move(playfabId)), _admin(data->Admin), _data(std::move(data)) {
    MakeComponents();
    WireComponents();
    // Init gets the list that this call returns, not configs itself, so the replacement has to
    // come before the first component picks its configuration.
    const ProfileConfigs replaced = ABTestComponent::ApplyLevelsDailyConfigReplace(*_data, configs);
    ForEachComponent([&](IProfileComponent& component) { component.Init(*_data, replaced); });
}

void PlayerProfile::MakeComponents() {
    _components.reserve(ProfileSlotCount);
    for (size_t index = 0; index < ProfileSlotCount; ++index) {
        Ref<IProfileComponent> component = ProfileComponentFactory::Make(static_cast<ProfileSlot>(index));
        component->SetProfile(*this);
        _components.push_back(component);
    }
}

// The profile is a component list itself and fills its own slots first. A component that also
// derives from the list gets the same siblings, which it can then reach from Init on.
void PlayerProfile::WireComponents() {
    FillSlots(_components);
    for (const Ref<IProfileComponent>& component : _components) {
        if (auto* list = dynamic_cast<ProfileComponentList*>(component.Get())) {
            list->FillSlots(_components);
        }
    }
}

void PlayerProfile::Load() {
    ForEachComponent([](IProfileComponent& component) { component.Load(); });
    const std::string running = BuildInfo::Version();
    if (running == _data->AppVersion) {
        return;
    }
    // Copied because the next line overwrites it. With "1.4" stored and "1.5" running, each
    // component is told ("1.4", "1.5") and already finds "1.5" in the record.
    const std::string from = _data->AppVersion;
    _data->AppVersion = running;
    ForEachComponent([&](IProfileComponent& component) { component.UpdateVersion(from, running); });
}

void PlayerProfile::GameStart() {
    ForEachComponent([](IProfileComponent& component) { component.GameStart(); });
}

// BeforeSave runs on every component first, so that a model can be brought up to date before it is
// collected. Components without the data getter add nothing. The result is the profile's own
// record, not a copy, so the next Save writes into the same object.
ProfileModel& PlayerProfile::Save() {
    ForEachComponent([](IProfileComponent& component) { component.BeforeSave(); });
    _data->SaveVersion = SaveVersion;
    _data->Admin = _admin;
    _data->AppVersion = BuildInfo::Version();
    _data->FromCloud = nullptr;
    for (const Ref<IProfileComponent>& component : _components) {
        if (auto* getter = dynamic_cast<ProfileComponentWithData::IDataGetter*>(component.Get())) {
            _data->SetData(getter->SavedData());
        }
    }
    return *_data;
}

// A long pause ends like a fresh entry to the main menu: both menu steps run once every component
// has handled the return.
void PlayerProfile::ReturnAfterLongPause() {
    ForEachComponent([](IProfileComponent& component) { component.ReturnAfterLongPause(); });
    BeforeMainMenuLoaded();
    OnMainMenuLoaded();
}

void PlayerProfile::BeforeMainMenuLoaded() {
    ForEachComponent([](IProfileComponent& component) { component.BeforeMainMenuLoaded(); });
}

void PlayerProfile::OnMainMenuLoaded() {
    std::optional<std::string> restore = Ads::GetDataForRestore();
    bool pending = restore.has_value() && !restore->empty();
    // Every component gets its menu call, but the restore data goes only to handlers, each after
    // its own menu call, and stops at the first one that accepts it. An empty text counts as
    // nothing to restore.
    ForEachComponent([&](IProfileComponent& component) {
        component.OnMainMenuLoaded();
        auto* handler = dynamic_cast<Ads::IRestoreHandler*>(&component);
        if (pending && handler && handler->Restore(*restore)) {
            pending = false;
        }
    });
}

void PlayerProfile::OnBattleLoaded() {
    ForEachComponent([](IProfileComponent& component) { component.OnBattleLoaded(); });
}

bool PlayerProfile::CompletePurchase(IPurchaseProduct& product, const Purchaser::Purchase& purchase) {
    for (const Ref<IProfileComponent>& component : _components) {
        if (component->CompletePurchase(product, purchase)) {
            return true;
        }
    }
    // With no taker among the components, the product deals with the purchase itself; the result
    // is still false, as no component granted it.
    product.CompleteUnhandledPurchase(purchase);
    return false;
}

std::vector<Ref<IPurchaseProduct>> PlayerProfile::GetPurchaseProducts() const {
    std::vector<Ref<IPurchaseProduct>> products;
    for (const Ref<IProfileComponent>& component : _components) {
        for (Ref<IPurchaseProduct>& product : component->GetPurchaseProducts()) {
            products.push_back(std::move(product));
        }
    }
    return products;
}

void PlayerProfile::LoginToServer(const std::string& playfabId, const std::string& jwtToken) {
    if (playfabId != _playfabId) {
        // Going from "Local" to "A1" is a first login and is not reported; going from "A1" to "B2"
        // is, and before the assignment below, while the old id is still known.
        if (_playfabId != "Local") {
            Log::Info("[LoginToServer] Changing playfabId from " + _playfabId + " to " + playfabId);
            Analytics::SendEvent("OverridePlayfabId", Json::MakeObject({{"From", _playfabId}, {"To", playfabId}}));
        }
        _playfabId = playfabId;
    }
    Server().Signals().Connect(false, jwtToken);
    Server().Requests().SetAuthToken(jwtToken);
    if (!_isLoggedInToPlayfab) {
        Analytics::SetUserId(_playfabId);
    }
    _isLoggedInToPlayfab = true;
}

void PlayerProfile::Deinit() {
    Server().Deinit();
}

void PlayerProfile::FillAnalyticsData(engine::OrderedMap<std::string, engine::Json>& data,
                                      const ArenaConfig& arena) const {
    Resources().FillAnalyticsData(data);
    Equip().FillAnalyticsData(data);
    Pets().FillAnalyticsData(data);
    Heroes().FillAnalyticsData(data);
    const ArenaInfo* first = arena.Infos.empty() ? nullptr : &arena.Infos.front();
    data["Landscape"] = first ? first->Landscape : std::string();
    data["Spawn"] = first ? first->Spawn : std::string();
}

Ref<PublicPlayerInfo> PlayerProfile::GetPublicPlayerInfo() const {
    return Server().Players().GetShortPlayerInfo(_playfabId);
}

void PlayerProfile::ApplyToHero(Hero& hero, bool applyTraits, bool applyPets) {
    ApplyToHero(Heroes().Selected(), Pets().Selected().Get(), false, hero, applyTraits, applyPets);
}

void PlayerProfile::ApplyToHero(const Ref<HeroItem>& selectedHero, PetItem* pet, bool replaceFavoriteWeapon, Hero& hero,
                                bool applyTraits, bool applyPets) {
    Equip().RecalculateStats(false);
    // Evolve is given a clone of the freshly recalculated stats, so what it does to them for this
    // battle stays out of the equipment's own.
    const Ref<HeroStatsFromMeta> stats = Equip().Stats()->Clone();
    const Ref<DamageAndDefenceBonusesFromMeta> bonuses = Evolve().GetDamageAndDefenceBonuses(stats);
    // Without an evolve track there are no conditions for the bonuses to test in battle.
    hero.Init(*stats, Evolve().Config() ? bonuses.Get() : nullptr);
    Evolve().ApplyToHero(hero);
    DressView(selectedHero, hero);
    ApplyEquipment(selectedHero, replaceFavoriteWeapon, hero, applyTraits);
    // The pet goes before the hero item, which takes the pet's unit as an argument; that unit is
    // null without a pet or when applyPets is false.
    const Ref<Unit> petUnit = pet && applyPets ? pet->ApplyToHero(hero) : nullptr;
    if (selectedHero) {
        selectedHero->ApplyToHero(hero, petUnit.Get());
    }
}

void PlayerProfile::DressView(const Ref<HeroItem>& selectedHero, Hero& hero) {
    const Handle<HeroView> view = hero.Transform ? Cast<HeroView>(hero.Transform->View) : nullptr;
    const Ref<HeroConfig> config = selectedHero ? selectedHero->Config() : nullptr;
    // Without a view or a hero configuration only the looks are skipped; the caller goes on to
    // apply the equipment and the pet.
    if (!view || !config) {
        return;
    }
    // The battle weapons come with the items themselves: the view only changes its wear here.
    EquipmentItemExtensions::ApplyTo(Equip().Items(), selectedHero.Get(), view.Get(), nullptr, 2, false);
}

void PlayerProfile::ApplyEquipment(const Ref<HeroItem>& selectedHero, bool replaceFavoriteWeapon, Hero& hero,
                                   bool applyTraits) {
    const Ref<EquipmentsConfig>& catalogue = Equip().Config();
    if (!catalogue) {
        return;
    }
    const Ref<HeroConfig> heroConfig = selectedHero ? selectedHero->Config() : nullptr;
    const Ref<EquipmentItemConfig> favourite = heroConfig ? heroConfig->FavoriteWeapon : nullptr;
    // Turns true once the favourite has gone on, either worn or as a replacement; from then on no
    // further replacement is made.
    bool applied = false;
    int32_t count = 0;
    Ref<EquipmentItem> last;
    for (const Ref<EquipmentItem>& item : Equip().Items()) {
        // Items that are not worn, or have no configuration in the catalogue, are passed over and
        // do not count below.
        if (!item->Equipped() || !item->Config(*catalogue)) {
            continue;
        }
        const int32_t level = Equip().GetLevel(item->Config()->Class);
        applied = applied || item->Config() == favourite;
        // The favourite takes the place of a worn item of its class and inherits its rank. If the
        // favourite is a bow and a sword of the same class is worn at rank 3, a new bow goes on at
        // rank 3 with that class's level, and the sword is not applied.
        if (replaceFavoriteWeapon && !applied && favourite && favourite->Class == item->Config()->Class) {
            const Ref<EquipmentItem> replacement = EquipmentItem::Make(favourite);
            replacement->Rank = item->Rank;
            replacement->ApplyToHero(*catalogue, hero, selectedHero.Get(), level, applyTraits);
            applied = true;
        } else {
            item->ApplyToHero(*catalogue, hero, selectedHero.Get(), level, applyTraits);
        }
        count += 1;
        last = item;
    }
    // No worn item gave the favourite a place, so it comes on top of the others at rank 0, still
    // with its class's level. It is left out of count: one worn item plus this one still counts as
    // 1.
    if (replaceFavoriteWeapon && !applied && favourite) {
        const Ref<EquipmentItem> added = EquipmentItem::Make(favourite);
        added->Rank = 0;
        added->ApplyToHero(*catalogue, hero, selectedHero.Get(), Equip().GetLevel(favourite->Class), applyTraits);
    }
    // A single worn item that the catalogue names for this is applied a second time. Testing count
    // first also keeps last from being read while it is null, as it is when nothing is worn.
    if (count == 1 && catalogue->DuplicateIfOne && last->Config() == catalogue->DuplicateIfOne) {
        last->ApplyToHero(*catalogue, hero, selectedHero.Get(), Equip().GetLevel(last->Config()->Class), applyTraits);
    }
}

}

/*
 * Keeps the player's heroes, with their copies, ranks and the selected one, and carries out what
 * can be done with them. Copies come in through Add and are spent in UpgradeLevel, which
 * unlocking, ranking up, buying and UpgradeAll share. The selection is an index into the list of
 * items, so code that removes or reorders items has to move it as well. Changes that affect
 * strength end in RecalculateStats, which hands over to the equipment component that holds the
 * stats.
 */
#include "meta/heroes/HeroesComponent.h"

#include "engine/reflect/Describe.h"
#include "meta/analytics/Analytics.h"
#include "meta/evolve/EvolveComponent.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/heroes/EquipmentItem.h"
#include "meta/pets/PetsComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/quests/achievements/AchievementsComponent.h"
#include "meta/quests/achievements/CollectionAchievements.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/kinds/HeroRewards.h"
#include "meta/server_client/services/PublicHeroInfo.h"
#include "meta/shop/CopyPrices.h"
#include "meta/shop/IPrice.h"
#include "meta/shop/NotEnoughtOfferUI.h"
#include "meta/shop/OffersConfig.h"

#include <algorithm>

namespace game {

DESCRIBE(HeroesComponent::Model, ProfileComponentWithData::IData) {
    // A position in Items and not a hero's name, which is why Delete and ApplyServerChange look it
    // up again after changing the list.
    FIELD(Selected);
    FIELD(Items);
}

PROFILE_COMPONENT_WITH_MODEL(Heroes, HeroesComponent, "Heroes");

namespace {

constexpr const char* HeroesSource = "Heroes";

}

void HeroesComponent::GameStart() {
    if (!Config() || Config()->Heroes.empty()) {
        return;
    }
    std::vector<Ref<HeroItem>>& items = Data().Items;
    if (items.empty()) {
        // A new profile starts with the first hero of the config, so there is one to select.
        items.push_back(HeroItem::Make(Config()->Heroes.front()));
    }
    if (items.size() == 1 && !items.front()->IsUnlocked()) {
        // A lone hero is unlocked without paying copies, or the player would have none to use.
        items.front()->Rank = 0;
    }
    // Has to precede the stats: HeroStatsExtensions::ApplyHeroes reads the config that the item
    // already holds, and without one it counts the hero as Common and without traits.
    ResolveConfigs();
    RecalculateStats(false);
}

std::vector<Ref<IPurchaseProduct>> HeroesComponent::GetPurchaseProducts() {
    std::vector<Ref<IPurchaseProduct>> products;
    if (!Config()) {
        return products;
    }
    for (const Ref<HeroConfig>& hero : Config()->Heroes) {
        if (const Ref<IPurchaseProduct> product = Cast<IPurchaseProduct>(hero)) {
            products.push_back(product);
        }
    }
    return products;
}

void HeroesComponent::ResolveConfigs() {
    if (!Config()) {
        return;
    }
    for (const Ref<HeroItem>& item : Data().Items) {
        item->Config(*Config());
    }
}

// Returns null for an index outside the list, so callers have to test the result. The config is
// resolved on the way, so the item can be used at once.
Ref<HeroItem> HeroesComponent::Selected() const {
    const int32_t index = Data().Selected;
    const std::vector<Ref<HeroItem>>& items = Data().Items;
    if (index < 0 || index >= static_cast<int32_t>(items.size())) {
        return nullptr;
    }
    const Ref<HeroItem>& item = items[static_cast<size_t>(index)];
    if (Config()) {
        item->Config(*Config());
    }
    return item;
}

// The config must not be null, as null would match an item whose own config is not resolved; the
// callers test it first.
Ref<HeroItem> HeroesComponent::GetItem(const HeroConfig* config) const {
    for (const Ref<HeroItem>& item : Data().Items) {
        const Ref<HeroConfig>& held = Config() ? item->Config(*Config()) : item->Config();
        if (held.Get() == config) {
            return item;
        }
    }
    return nullptr;
}

bool HeroesComponent::CanUpgrade(const HeroItem& item) const {
    return Config() && !item.IsMaxLevel(*Config()) && item.Copy >= Config()->GetPriceAmount(item.Rank);
}

bool HeroesComponent::NeedShowNotification() const {
    // A config without a Feature has no gate and goes straight on to the items.
    if (!Config() || (Config()->Feature && !Config()->Feature->IsUnlocked())) {
        return false;
    }
    // Rank -1 passes through the same test, so a locked hero with enough copies raises the badge
    // as well.
    return std::ranges::any_of(Data().Items, [&](const Ref<HeroItem>& item) { return CanUpgrade(*item); });
}

// Only adds copies, creating the item on first contact; the rank stays as it is until UpgradeLevel
// spends them.
Ref<HeroItem> HeroesComponent::Add(const Ref<HeroConfig>& config, int32_t amount) {
    if (!config) {
        return nullptr;
    }
    Ref<HeroItem> item = GetItem(config.Get());
    if (!item) {
        item = HeroItem::Make(config);
        Data().Items.push_back(item);
    }
    item->Copy += amount;
    Achievements::CollectedHero collected;
    collected.Config = config;
    collected.Amount = amount;
    Achievements().ProcessData(collected, 1);
    RecalculateStats(false);
    return item;
}

void HeroesComponent::Buy(const Ref<HeroConfig>& hero, std::function<void()> onCompleted) {
    if (!hero || !hero->Price) {
        return;
    }
    // The payment can outlive a profile that a login replaces: the collection it pays into is kept alive for it.
    const Ref<HeroesComponent> self = Ref<HeroesComponent>(this);
    hero->Price->Consume(HeroesSource, [self, hero, onCompleted = std::move(onCompleted)](PriceConsumeType paid) {
        // The caller's callback runs whether or not anything was paid, so it must not take the
        // purchase for granted. For a hero without a price the method returns early and the
        // callback does not run at all.
        if (paid != PriceConsumeType::None) {
            self->CompletePurchase(hero);
        }
        if (onCompleted) {
            onCompleted();
        }
    });
}

Ref<ReceivedRewards> HeroesComponent::CompletePurchase(const Ref<HeroConfig>& hero) {
    const Ref<ReceivedRewards> received = New<ReceivedRewards>();
    if (!hero || !Config()) {
        return received;
    }
    // A purchase grants the copies that unlocking costs, and the next step spends them. If that
    // cost is 10, a locked hero without copies goes to 10 and back to 0 while its rank goes from
    // -1 to 0. A hero already unlocked ranks up only if its copies now cover the next rank, and
    // otherwise keeps them.
    const int32_t amount = Config()->GetPriceAmount(-1);
    const Ref<HeroItem> item = Add(hero, amount);
    UpgradeLevel(item, true);
    // Records the copies that Add has already put into the collection, not a further grant.
    received->Add(New<HeroReward>(hero, amount), std::nullopt);
    return received;
}

bool HeroesComponent::UpgradeLevel(const Ref<HeroItem>& item, bool refreshStats) {
    if (!item || !Config() || item->IsMaxLevel(*Config())) {
        return false;
    }
    // Read before the rank changes, because the price belongs to the rank being left. With 25
    // copies and a price of 20, a hero at rank 0 ends with 5 copies at rank 1.
    const int32_t price = Config()->GetPriceAmount(item->Rank);
    if (price < 0 || item->Copy < price) {
        return false;
    }
    item->Copy -= price;
    item->Rank += 1;
    Achievements::HeroLevelUpgraded upgraded;
    upgraded.Hero = item->Config();
    // The achievement and the event below both carry the new rank, counted from zero.
    upgraded.Level = item->Rank;
    Achievements().ProcessData(upgraded, 1);
    Analytics::SendEvent("HeroLevelUp", Json::MakeObject({{"HeroId", item->Name}, {"Level", item->Rank}}));
    // UpgradeAll passes false here and recalculates once after its last step.
    if (refreshStats) {
        RecalculateStats(true);
    }
    return true;
}

bool HeroesComponent::TryUpgradeLevel(const Ref<HeroConfig>& config) {
    if (!config || !Config()) {
        return false;
    }
    const Ref<HeroItem> item = GetItem(config.Get());
    if (item && item->IsMaxLevel(*Config())) {
        return false;
    }
    // A hero that is not held is priced as locked with no copies, so the offer covers the whole
    // unlock.
    const int32_t price = Config()->GetPriceAmount(item ? item->Rank : -1);
    const int32_t held = item ? item->Copy : 0;
    if (held >= price) {
        // True means that a rank was gained. A free unlock of a hero that is not held has no item
        // to raise and returns false.
        return item && UpgradeLevel(item, true);
    }
    // Offers just the shortfall: at a price of 20 with 14 held, 6 copies.
    ShowBuyCopiesOffer(config, price - held);
    return false;
}

bool HeroesComponent::UpgradeAll() {
    // Sorts a copy of the list, since Selected depends on the order of the original. The copied
    // references lead to the same items, so resolving configs afterwards reaches them too.
    std::vector<Ref<HeroItem>> ordered = Data().Items;
    ResolveConfigs();
    std::ranges::stable_sort(ordered, [](const Ref<HeroItem>& a, const Ref<HeroItem>& b) {
        // Items without a config sort last, and equal rarities keep their order in the collection.
        // Each hero pays with its own copies, so the order decides the sequence of events and not
        // what can be afforded.
        const int32_t left = a->Config() ? static_cast<int32_t>(a->Config()->Rarity) : -1;
        const int32_t right = b->Config() ? static_cast<int32_t>(b->Config()->Rarity) : -1;
        return left > right;
    });
    bool upgraded = false;
    for (const Ref<HeroItem>& item : ordered) {
        // A rank that costs nothing would be bought for ever; it is bought once.
        while (CanUpgrade(*item) && UpgradeLevel(item, false)) {
            upgraded = true;
            // The rank has already gone up, so rank - 1 gives the price of the step just taken.
            if (Config()->GetPriceAmount(item->Rank - 1) <= 0) {
                break;
            }
        }
    }
    if (upgraded) {
        RecalculateStats(true);
    }
    return upgraded;
}

bool HeroesComponent::Select(const Ref<HeroConfig>& config) {
    const std::vector<Ref<HeroItem>>& items = Data().Items;
    const auto found = std::ranges::find_if(items, [&](const Ref<HeroItem>& item) {
        // Locked heroes are passed over, so asking for one returns false and leaves the selection
        // alone.
        return Config() && item->Config(*Config()) == config && item->IsUnlocked();
    });
    if (found == items.end()) {
        return false;
    }
    SelectIndex(static_cast<int32_t>(found - items.begin()));
    return true;
}

void HeroesComponent::SelectIndex(int32_t index) {
    Data().Selected = index;
    if (const Ref<HeroItem> selected = Selected()) {
        Analytics::SendEvent("HeroChoice", Json::MakeObject({{"Id", selected->Name}}));
    }
    // Comes after the index is stored, so that Selected() already gives the new hero to whatever
    // runs from here.
    Equip().OnChangeSelectedHero();
}

void HeroesComponent::Delete(const Ref<HeroItem>& item) {
    std::vector<Ref<HeroItem>>& items = Data().Items;
    const auto found = std::ranges::find(items, item);
    // The first item cannot be deleted, so the list does not become empty and index 0 remains a
    // valid fallback.
    if (found == items.end() || found == items.begin()) {
        return;
    }
    const Ref<HeroItem> selected = Selected();
    items.erase(found);
    const auto kept = std::ranges::find(items, selected);
    // With three heroes and the third selected, deleting the second moves the index from 2 to 1.
    // Deleting the selected hero itself falls back to 0.
    Data().Selected = selected == item || kept == items.end() ? 0 : static_cast<int32_t>(kept - items.begin());
    RecalculateStats(true);
}

void HeroesComponent::ShowBuyCopiesOffer(const Ref<HeroConfig>& config, int32_t amount) {
    const Ref<OffersConfig> offers = OffersConfig::Find();
    const Ref<OffersConfig::NotEnoughtResourceConfig> pack =
        offers && config ? offers->GetNotEnoughtHeroCopiesOffer(config->Rarity) : nullptr;
    // Without a pack for the hero's rarity the shortfall passes silently, with no popup.
    if (!pack) {
        return;
    }
    NotEnoughtOfferUI::Show(*offers, New<HeroReward>(config, amount), pack->ForHeroCopies(config, amount));
}

Ref<PublicHeroInfo> HeroesComponent::GetPublicHeroInfo() const {
    const Ref<PublicHeroInfo> info = New<PublicHeroInfo>();
    info->PlayfabId = Profile().PlayfabId();
    const Ref<HeroItem> selected = Selected();
    info->Id = selected ? selected->Name : std::string();
    info->Evolve = Profile().Evolve().UpgradedLevel();
    info->Levels = Profile().Equip().ClassLevels();
    // The totals are taken as last calculated; nothing is recalculated for this snapshot.
    const Ref<HeroStatsFromMeta>& stats = Profile().Equip().Stats();
    info->Health = stats->Health;
    info->Defence = stats->Defence;
    info->Attack = stats->Attack;
    for (const Ref<EquipmentItem>& item : Profile().Equip().Items()) {
        if (item->Equipped()) {
            info->Equip.push_back(item);
        }
    }
    info->Pet = Profile().Pets().Selected();
    return info;
}

void HeroesComponent::FillAnalyticsData(engine::OrderedMap<std::string, Json>& data) const {
    // With no hero selected neither key is written.
    if (const Ref<HeroItem> selected = Selected()) {
        data["HeroID"] = selected->Name;
        data["HeroLevel"] = selected->Rank;
    }
}

void HeroesComponent::ApplyServerChange(const std::vector<Ref<HeroItem>>& items) {
    std::vector<Ref<HeroItem>>& held = Data().Items;
    const Ref<HeroItem> selected = Selected();
    // The name is remembered because the selected item may be among those replaced, and its
    // successor is another object.
    const std::string selectedName = selected ? selected->Name : std::string();
    for (const Ref<HeroItem>& given : items) {
        // Replaced items leave their place and the given ones join at the end. With A, B and C
        // held and B selected, a new B makes the order A, C, B and moves the index from 1 to 2.
        // Names should not repeat within the given list, as all of it is inserted.
        std::erase_if(held, [&](const Ref<HeroItem>& item) { return item->Name == given->Name; });
    }
    held.insert(held.end(), items.begin(), items.end());
    ResolveConfigs();
    const auto kept = std::ranges::find_if(held, [&](const Ref<HeroItem>& item) { return item->Name == selectedName; });
    Data().Selected = kept == held.end() ? 0 : static_cast<int32_t>(kept - held.begin());
    RecalculateStats(false);
}

// Upgrades and deletion pass true; game start, added copies and server changes pass false, so they
// update the stats without asking for the effect.
void HeroesComponent::RecalculateStats(bool showPowerChangedFx) {
    Equip().RecalculateStats(showPowerChangedFx);
}

}

/*
 * Keeps the player's pet collection and the index of the selected pet, and handles gaining,
 * selecting and upgrading pets. Changes that affect the hero end in RecalculateStats, which hands
 * over to the equipment component; batch work postpones that call and makes it once. CanUpgrade is
 * the shared test behind the notification, the popup's mark and UpgradeAll, while UpgradePetLevel
 * does the paying. Since the selection is a position and not a reference, code that reorders the
 * items must also correct the index.
 */
#include "meta/pets/PetsComponent.h"

#include "engine/reflect/Describe.h"
#include "engine/reflect/EnumInfo.h"
#include "meta/analytics/Analytics.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/quests/achievements/AchievementsComponent.h"
#include "meta/quests/achievements/CollectionAchievements.h"
#include "meta/shop/IPrice.h"

#include <algorithm>
#include <ranges>

namespace game {

DESCRIBE(PetsComponent::Model, ProfileComponentWithData::IData) {
    FIELD(Selected);
    FIELD(Items);
}

PROFILE_COMPONENT_WITH_MODEL(Pets, PetsComponent, "Pets");

namespace {

constexpr const char* PetsSource = "Pets";

// A null price counts as unpayable, while an empty list counts as payable; CanUpgrade rules out
// the empty list itself.
bool CanPay(const std::vector<Ref<IPrice>>& prices) {
    return std::ranges::all_of(prices, [](const Ref<IPrice>& price) { return price && price->CanBuy(); });
}

/// The pets by rarity, the rarest first; equal rarities keep their collection order.
std::vector<Ref<PetItem>> ByRarityDescending(const std::vector<Ref<PetItem>>& items) {
    std::vector<Ref<PetItem>> sorted = items;
    std::ranges::stable_sort(sorted, [](const Ref<PetItem>& a, const Ref<PetItem>& b) {
        return static_cast<int>(a->RarityUI()) > static_cast<int>(b->RarityUI());
    });
    return sorted;
}

}

Ref<PetItem> PetsComponent::Selected() const {
    const Model& model = Data();
    // Covers -1 for no selection as well as the default 0 while the collection is still empty.
    if (model.Selected < 0 || model.Selected >= static_cast<int32_t>(model.Items.size())) {
        return nullptr;
    }
    return model.Items[static_cast<size_t>(model.Selected)];
}

void PetsComponent::Select(const Ref<PetItem>& item) {
    // IndexOf gives -1 for null and for a pet outside the collection, which clears the selection.
    Data().Selected = IndexOf(item.Get());
    // The comparison is strict, so choosing an Epic pet sends no event.
    if (item && static_cast<int>(item->RarityUI()) > static_cast<int>(game::Rarity::Epic)) {
        Analytics::SendEvent("PetChoice", engine::Json::MakeObject({{"PetId", item->Name}}));
    }
    RecalculateStats(true);
}

void PetsComponent::Add(const Ref<PetConfig>& config, int32_t amount) {
    if (!config) {
        return;
    }
    Ref<PetItem> item = Find(*config);
    if (!item) {
        item = New<PetItem>(config, 0);
        // New kinds go to the end, so the stored selection index still points at the same pet.
        Data().Items.push_back(item);
    }
    item->Copy += amount;
    Achievements::CollectedPet collected;
    collected.Config = config;
    collected.Amount = amount;
    Achievements().ProcessData(collected, 1);
    RecalculateStats(false);
}

bool PetsComponent::UpgradePetLevel(const Ref<PetItem>& item, bool refreshStats) {
    if (!item || !Config()) {
        return false;
    }
    const std::vector<Ref<IPrice>> prices = Config()->GetPriceForLevel(*item);
    // All prices are checked before the first is consumed. Otherwise a pet with enough copies but
    // too few bones could lose the copies and gain no level.
    const auto unpaid = std::ranges::find_if(prices, [](const Ref<IPrice>& price) { return !price->CanBuy(); });
    if (unpaid != prices.end()) {
        (*unpaid)->Consume(PetsSource);
        return false;
    }
    for (const Ref<IPrice>& price : prices) {
        if (!price->Consume(PetsSource)) {
            return false;
        }
    }
    // Raised before the achievement data is filled, so a pet going from 4 to 5 is reported as 5.
    item->Level += 1;
    Achievements::PetLevelUpgraded upgraded;
    upgraded.Pet = item->GetConfig();
    upgraded.Level = item->Level;
    Achievements().ProcessData(upgraded, 1);
    if (refreshStats) {
        RecalculateStats(true);
    }
    return true;
}

bool PetsComponent::UpgradeAll() {
    if (!Config()) {
        return false;
    }
    bool raised = false;
    // Pets may draw on the same currency, so the order decides who gets it: a rarer pet is raised
    // as far as it can go before the next one is tried. The loop walks a sorted copy, leaving the
    // collection order and the selection index alone.
    for (const Ref<PetItem>& item : ByRarityDescending(Collection())) {
        while (CanUpgrade(*item)) {
            const int32_t before = item->Level;
            // Stats are not refreshed per level, as one recalculation follows the loop. Stopping
            // when the level has not moved keeps the while loop from running forever.
            if (!UpgradePetLevel(item, false) || item->Level == before) {
                break;
            }
            raised = true;
        }
    }
    if (raised) {
        RecalculateStats(true);
    }
    return raised;
}

bool PetsComponent::CanUpgrade(const PetItem& item) const {
    if (!Config()) {
        return false;
    }
    const std::vector<Ref<IPrice>> prices = Config()->GetPriceForLevel(item);
    // At least one price must really cost something. Prices that all have amount 0, or an empty
    // list, would otherwise pass as payable and let UpgradeAll raise the pet without end. A price
    // without an amount counts as a cost.
    const bool paysSomething = std::ranges::any_of(prices, [](const Ref<IPrice>& price) {
        const auto* counted = dynamic_cast<const IPriceWithAmount*>(price.Get());
        return !counted || counted->Amount() > 0;
    });
    return paysSomething && CanPay(prices);
}

bool PetsComponent::NeedShowNotification() const {
    // A configuration without a feature has no gate, so only the prices decide then.
    if (Config() && Config()->Feature && !Config()->Feature->IsUnlocked()) {
        return false;
    }
    return std::ranges::any_of(Collection(), [this](const Ref<PetItem>& item) { return CanUpgrade(*item); });
}

void PetsComponent::FillAnalyticsData(engine::OrderedMap<std::string, engine::Json>& data) const {
    for (int rarity = static_cast<int>(game::Rarity::Common); rarity <= static_cast<int>(game::Rarity::Absolute);
         ++rarity) {
        int64_t sum = 0;
        int64_t count = 0;
        for (const Ref<PetItem>& item : Collection()) {
            if (static_cast<int>(item->RarityUI()) == rarity) {
                sum += item->Level;
                ++count;
            }
        }
        if (count > 0) {
            // Integer division drops the fraction: levels 3 and 4 give 7 / 2 = 3. A rarity with no
            // owned pets gets no entry, which also avoids dividing by zero.
            data["Pet" + EnumName(static_cast<game::Rarity>(rarity)) + "Level"] = engine::Json(sum / count);
        }
    }
}

void PetsComponent::ApplyServerChange(const std::vector<Ref<PetItem>>& items) {
    if (items.empty()) {
        return;
    }
    const Ref<PetItem> selected = Selected();
    // Remembered by name because the erase and insert below shift positions and replace objects.
    // With A, B, C owned, B selected and a new A incoming, the list becomes B, C, A and the index
    // goes from 1 to 0.
    const std::string selectedName = selected ? selected->Name : std::string();
    std::vector<Ref<PetItem>>& owned = Data().Items;
    std::erase_if(owned, [&](const Ref<PetItem>& item) {
        return std::ranges::any_of(items, [&](const Ref<PetItem>& incoming) { return incoming->Name == item->Name; });
    });
    owned.insert(owned.end(), items.begin(), items.end());
    if (!selectedName.empty()) {
        const auto found =
            std::ranges::find_if(owned, [&](const Ref<PetItem>& item) { return item->Name == selectedName; });
        Data().Selected = found == owned.end() ? -1 : static_cast<int32_t>(found - owned.begin());
    }
    RecalculateStats(false);
}

Ref<PetItem> PetsComponent::Find(const PetConfig& config) const {
    for (const Ref<PetItem>& item : Collection()) {
        // Matches by the address of the configuration object, so the argument must be the shared
        // instance, not an equal copy.
        if (item->GetConfig().Get() == &config) {
            return item;
        }
    }
    return nullptr;
}

int32_t PetsComponent::MaxLevel() const {
    int32_t level = 0;
    for (const Ref<PetItem>& item : Collection()) {
        level = std::max(level, item->Level);
    }
    return level > 0 ? level : 1;
}

int32_t PetsComponent::IndexOf(const PetItem* item) const {
    const std::vector<Ref<PetItem>>& items = Collection();
    for (size_t i = 0; i < items.size(); ++i) {
        // The null test makes a null argument yield -1 rather than match an empty entry.
        if (items[i].Get() == item && item) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

void PetsComponent::RecalculateStats(bool showPowerChangedFx) {
    Equip().RecalculateStats(showPowerChangedFx);
}

}

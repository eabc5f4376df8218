/*
 * Holds the player's equipment (items, ranks, spare copies, worn slots, skins and a level per
 * equipment class) and turns it, with evolve, pets and heroes, into the hero's stats and power.
 * The state lives in Data(); RecalculateStats rebuilds _stats from it, so a change that affects
 * stats writes the model first, then recalculates, then raises OnHeroEquipmentChanged where
 * listeners need it. Rank -1 marks an item not built yet, and Copy counts spare copies that pay
 * for building and ranks. Configs are looked up through ConfigOf, which several methods call
 * before they read item.Config().
 */
#include "meta/heroes/EquipComponent.h"

#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/spawning/EnemyPowerConfig.h"
#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/EnumInfo.h"
#include "meta/analytics/Analytics.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/evolve/EvolveComponent.h"
#include "meta/heroes/EquipmentItemConfig.h"
#include "meta/heroes/HeroStatsExtensions.h"
#include "meta/heroes/HeroesComponent.h"
#include "meta/heroes/PetConfig.h"
#include "meta/menu/UI.h"
#include "meta/pets/PetItem.h"
#include "meta/pets/PetsComponent.h"
#include "meta/profile/Game.h"
#include "meta/profile/GameConfig.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/quests/achievements/AchievementsComponent.h"
#include "meta/quests/achievements/EquipmentAchievements.h"
#include "meta/rewards/resources/MetaResourceConfig.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/shop/CopyPrices.h"
#include "meta/shop/IPrice.h"
#include "meta/shop/WalletPrices.h"
#include "meta/statistics/StatisticsComponent.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

DESCRIBE_ENUM(EquipComponent::EquipBudgeType, None, Marker, Arrow);

DESCRIBE(EquipComponent::NewSkin) {
    FIELD(Id);
    FIELD(Index);
}

DESCRIBE(EquipComponent::StartItem) {
    FIELD(Item);
    FIELD(Slot);
}

DESCRIBE(EquipComponent::Model, ProfileComponentWithData::IData) {
    FIELD(Items);
    FIELD(Levels);
    FIELD(Wishlist);
    FIELD(NewSkins);
}

PROFILE_COMPONENT_WITH_MODEL(Equip, EquipComponent, "Equip");

namespace {

constexpr const char* EquipSource = "Equip";
// Number of levels a new model starts with. It also bounds the class loops in CanLevelUp and
// StarsPowerCoeff, so classes with a higher enum value take no part in those two.
constexpr int32_t StartClassCount = 6;
// Decides which rank upgrades open the star window: going from 4 to 5 or from 9 to 10 does, going
// from 5 to 6 does not.
constexpr int32_t RanksPerStar = 5;

}

// Fills a fresh model. Starting items get Rank 0 directly, so they count as built without parts
// being paid, and they take their slot without EquipItem, so no achievement or event is raised.
// Entries without a config are skipped.
void EquipComponent::Model::Init(const std::vector<StartItem>& items) {
    for (const StartItem& start : items) {
        if (!start.Item) {
            continue;
        }
        Ref<EquipmentItem> item = EquipmentItem::Make(start.Item);
        item->Rank = 0;
        item->Slot = start.Slot;
        Items.push_back(item);
    }
    // Levels is indexed by the numeric value of EquipmentClass, and the starting classes begin at
    // level 1.
    Levels.assign(StartClassCount, 1);
}

// The base Init must run first, because Data() and Config() are read right after it. Levels is
// then topped up to the configured slot count with zeros: with 8 slots and 6 stored levels, two
// zeros are appended. Existing levels are kept, and a longer list is not cut.
void EquipComponent::Init(ProfileComponentModelContainer& data, const ProfileConfigs& configs) {
    ProfileComponentWithModel::Init(data, configs);
    const int32_t slots = WishlistSize();
    std::vector<int32_t>& levels = Data().Levels;
    while (static_cast<int32_t>(levels.size()) < slots) {
        levels.push_back(0);
    }
}

void EquipComponent::GameStart() {
    // The starting items are put on without EquipItem: the selected hero's favourite look is applied here.
    EnforceFavoriteWeaponSkins();
    // No power effect here: this is the first calculation at start, not a change the player made.
    RecalculateStats(false);
}

int32_t EquipComponent::WishlistSize() const {
    return Config() ? Config()->Slots : 0;
}

// A class outside the stored levels reads as level 0 instead of failing. UpgradeEquipmentLevel
// therefore does its own range check before it takes payment.
int32_t EquipComponent::GetLevel(EquipmentClass type) const {
    const int32_t index = static_cast<int32_t>(type);
    const std::vector<int32_t>& levels = Data().Levels;
    if (index < 0 || index >= static_cast<int32_t>(levels.size())) {
        return 0;
    }
    return levels[static_cast<size_t>(index)];
}

int32_t EquipComponent::GetEquipmentMaxLevel() const {
    int32_t best = 0;
    for (int32_t level : Data().Levels) {
        best = std::max(best, level);
    }
    return best;
}

// Linear search by config identity, not by name. ConfigOf resolves the config of the items it
// passes, and the first match wins.
Ref<EquipmentItem> EquipComponent::GetEquipment(const EquipmentItemConfig* config) const {
    for (const Ref<EquipmentItem>& item : Items()) {
        if (ConfigOf(*item).Get() == config) {
            return item;
        }
    }
    return nullptr;
}

Ref<EquipmentItem> EquipComponent::GetEquipmentAtSlot(int32_t slot) const {
    for (const Ref<EquipmentItem>& item : Items()) {
        if (item->Slot == slot) {
            return item;
        }
    }
    return nullptr;
}

bool EquipComponent::IsSlotForItemEmpty(EquipmentClass type) const {
    return !GetEquipmentAtSlot(GetPrefferedSlot(type));
}

// Looks at copies alone. An item that is short of parts is not reported, even when BuildEquipment
// could fill the gap with material.
bool EquipComponent::HasItemToBuild() const {
    const int32_t parts = Config() ? Config()->PartsForUnlock : 0;
    return std::ranges::any_of(Items(),
                               [&](const Ref<EquipmentItem>& item) { return item->Rank == -1 && item->Copy >= parts; });
}

// Offers items for empty slots only; replacing a worn item is the job of
// GetItemBetterThenEquipped. PickBest then chooses among the candidates.
Ref<EquipmentItem> EquipComponent::GetItemToEquip(bool needBest) const {
    std::vector<Ref<EquipmentItem>> candidates;
    for (const Ref<EquipmentItem>& item : Items()) {
        const Ref<EquipmentItemConfig>& config = ConfigOf(*item);
        if (item->IsUnlocked() && !item->Equipped() && config && IsSlotForItemEmpty(config->Class)) {
            candidates.push_back(item);
        }
    }
    return PickBest(candidates, needBest);
}

bool EquipComponent::CanUpgradeClass(EquipmentClass type) const {
    const Ref<ResourcePrice> price = ClassPrice(type);
    return price && price->CanBuy();
}

// The level belongs to the class, not to the item, so the item serves only to find its class and
// to prove that it is unlocked.
bool EquipComponent::CanUpgradeEquipmentLevel(const EquipmentItem* item) const {
    if (!item || !item->IsUnlocked()) {
        return false;
    }
    // ConfigOf needs a mutable item because it resolves the config through it, hence the
    // const_cast here and in the other const queries.
    const Ref<EquipmentItemConfig>& config = ConfigOf(const_cast<EquipmentItem&>(*item));
    return config && CanUpgradeClass(config->Class);
}

// A class counts only if its preferred slot is occupied, so an affordable level for an empty slot
// gives no hint.
bool EquipComponent::CanLevelUp() const {
    for (int32_t index = 0; index < StartClassCount; ++index) {
        const EquipmentClass type = static_cast<EquipmentClass>(index);
        if (CanUpgradeClass(type) && GetEquipmentAtSlot(GetPrefferedSlot(type))) {
            return true;
        }
    }
    return false;
}

bool EquipComponent::CanUpgradeEquipmentRank(const EquipmentItem* item) const {
    if (!item || !item->IsUnlocked() || !Config() || item->Rank >= Config()->RankMax) {
        return false;
    }
    EquipmentItem& held = const_cast<EquipmentItem&>(*item);
    // Copies and material are interchangeable one for one. The sum is taken in 64 bits so that two
    // large counts cannot overflow.
    return int64_t{HeldMaterial(held)} + held.Copy >= Config()->PriceForRank(held.Rank);
}

bool EquipComponent::CanUpgradeEquipmentRank() const {
    return std::ranges::any_of(Items(),
                               [&](const Ref<EquipmentItem>& item) { return CanUpgradeEquipmentRank(item.Get()); });
}

// Splits the price of the next rank the way UpgradeEquipmentRank will charge it: copies first,
// material for the rest. For a price of 10 with 4 copies and 8 material, the result is 4 copies
// plus 6 material.
std::vector<Ref<IPriceWithAmount>> EquipComponent::GetUpgradeEquipmentRankPrices(const EquipmentItem& item) const {
    EquipmentItem& held = const_cast<EquipmentItem&>(item);
    const int32_t price = Config() ? Config()->PriceForRank(item.Rank) : 0;
    const int32_t material = HeldMaterial(held);
    std::vector<Ref<IPriceWithAmount>> prices;
    auto copies = [&](int32_t amount) {
        Ref<EquipItemPrice> copy = New<EquipItemPrice>();
        copy->Config = ConfigOf(held);
        copy->Value = amount;
        prices.push_back(copy);
    };
    // One price in copies is shown when copies cover everything, and also when copies and material
    // together fall short. With 4 copies and 3 material against 10, the player sees 10 copies
    // rather than a split that cannot be paid.
    if (item.Copy >= price || int64_t{item.Copy} + material < price) {
        copies(price);
        return prices;
    }
    // With no copies at all, the material price stands alone instead of following a zero entry.
    if (item.Copy > 0) {
        copies(item.Copy);
    }
    Ref<ResourcePrice> rest = New<ResourcePrice>();
    rest->Config = Ref<MetaResourceConfig>(MaterialOf(held));
    rest->Value = price - item.Copy;
    prices.push_back(rest);
    return prices;
}

// Partners for a rank exchange share class and rarity, are unlocked and differ from the item
// itself. A missing or locked item gives an empty list.
std::vector<Ref<EquipmentItem>> EquipComponent::GetSwapCandidates(const EquipmentItem* item) const {
    std::vector<Ref<EquipmentItem>> candidates;
    if (!item || !item->IsUnlocked() || !item->Config()) {
        return candidates;
    }
    for (const Ref<EquipmentItem>& other : Items()) {
        const Ref<EquipmentItemConfig>& config = ConfigOf(*other);
        const bool alike = config && config->Class == item->Config()->Class && config->Rarity == item->Config()->Rarity;
        if (other.Get() != item && other->IsUnlocked() && alike) {
            candidates.push_back(other);
        }
    }
    return candidates;
}

// Tells whether an exchange exists for this item at all: its rarity needs an exchange price and
// there must be a partner. The balance is not compared here; CanSwapRank does that for a concrete
// pair.
bool EquipComponent::CanSwap(const EquipmentItem* item) const {
    int32_t price = 0;
    if (!item || !item->Config() || !Config() || !Config()->TryGetStarExchangePrice(item->Config()->Rarity, price)) {
        return false;
    }
    return !GetSwapCandidates(item).empty();
}

bool EquipComponent::CanSwapRank(const EquipmentItem* a, const EquipmentItem* b) const {
    if (!Owns(a) || !Owns(b) || !a->Config() || !b->Config() || !Config()) {
        return false;
    }
    const bool alike = a->Config()->Class == b->Config()->Class && a->Config()->Rarity == b->Config()->Rarity;
    int32_t price = 0;
    // Equal ranks are refused because the swap would charge the currency and change nothing.
    if (!alike || a->Rank == b->Rank || !Config()->TryGetStarExchangePrice(a->Config()->Rarity, price)) {
        return false;
    }
    return Profile().Resources().GetResourceCount(Config()->StarExchangeCurrency.Get()) >= price;
}

// Adds copies of an item and creates its entry on first sight, so one config maps to one entry
// here. An amount of zero or less leaves Copy as it is, though the achievement is still told of
// one collected piece.
Ref<EquipmentItem> EquipComponent::AddEquipment(const Ref<EquipmentItemConfig>& config, int32_t amount) {
    if (!config) {
        Log::Error("Add empty config");
        return nullptr;
    }
    Ref<EquipmentItem> item = GetEquipment(config.Get());
    if (!item) {
        item = EquipmentItem::Make(config);
        Data().Items.push_back(item);
        // A new entry changes the item list that the stats are built from; extra copies of a held
        // item do not need this.
        RecalculateStats(false);
    }
    if (amount > 0) {
        item->Copy += amount;
    }
    Achievements::CollectedEquipment collected;
    collected.Config = config;
    collected.Amount = std::max(1, amount);
    Achievements().ProcessData(collected, 1);
    return item;
}

// Grants a ready item. If the entry is still at Rank -1, the copy just added is used up to unlock
// it, so Copy ends where it was before the call. An item already built keeps that copy as a spare.
Ref<EquipmentItem> EquipComponent::AddFullEquipment(const Ref<EquipmentItemConfig>& config) {
    Ref<EquipmentItem> item = AddEquipment(config, 1);
    if (item && item->Rank == -1) {
        item->Rank = 0;
        item->Copy -= 1;
    }
    return item;
}

// Returns whether the item was in the list, and recalculates only in that case.
bool EquipComponent::RemoveEquipment(const Ref<EquipmentItem>& item) {
    const size_t removed = std::erase(Data().Items, item);
    if (removed > 0) {
        RecalculateStats(false);
    }
    return removed > 0;
}

// Takes one step per call, and a true result does not by itself mean the item is built. With 10
// parts needed and 8 copies held, two calls each turn one material into a copy, and the third
// spends the 10 copies and sets Rank 0. Copies beyond the requirement stay as spares.
bool EquipComponent::BuildEquipment(EquipmentItem* item) {
    if (!item || item->Rank != -1 || !Config()) {
        return false;
    }
    if (item->Copy < Config()->PartsForUnlock) {
        // The material is spent before the copy is granted, so a failed payment leaves the item
        // untouched.
        if (!Profile().Resources().SubstractResource(MaterialOf(*item), 1, EquipSource)) {
            return false;
        }
        item->Copy += 1;
        return true;
    }
    item->Rank = 0;
    item->Copy -= Config()->PartsForUnlock;
    Analytics::SendEvent("GetNewEquip", Json::MakeObject({{"Rarity", EnumName(item->Config()->Rarity)},
                                                          {"Type", EnumName(item->Config()->Class)}}));
    RecalculateStats(true);
    return true;
}

// Raises the level shared by the items of one class. GetLevel reads an unknown class as 0, so the
// bounds are checked before the write.
bool EquipComponent::UpgradeEquipmentLevel(EquipmentClass type) {
    const int32_t level = GetLevel(type);
    const Ref<ResourcePrice> price = ClassPrice(type);
    const int32_t index = static_cast<int32_t>(type);
    // Consume must stay last in this condition. It takes the payment, and the short circuit makes
    // sure that nothing is paid for a class that has no stored level.
    if (!price || index < 0 || index >= static_cast<int32_t>(Data().Levels.size()) || !price->Consume(EquipSource)) {
        return false;
    }
    Data().Levels[static_cast<size_t>(index)] = level + 1;
    Achievements::EquipmentLevelUpgraded upgraded;
    upgraded.Class = type;
    upgraded.Level = level + 1;
    Achievements().ProcessData(upgraded, 1);
    RecalculateStats(true);
    return true;
}

// Buys levels until one fails, which is normally when the resources run out. The price is fetched
// anew on each pass because it depends on the level just reached. Returns true if at least one
// level was gained.
bool EquipComponent::UpgradeEquipmentLevelMax(EquipmentClass type) {
    bool upgraded = false;
    while (true) {
        const Ref<ResourcePrice> price = ClassPrice(type);
        const bool free = !price || price->Value <= 0;
        if (!UpgradeEquipmentLevel(type)) {
            break;
        }
        upgraded = true;
        if (free) {
            break;  // A level that costs nothing would be raised for ever.
        }
    }
    return upgraded;
}

// Pays with copies first and material second, then raises the rank by one. For a price of 10 with
// 4 copies and 8 held material, it spends the 4 copies and 6 material and leaves Copy at 0.
bool EquipComponent::UpgradeEquipmentRank(EquipmentItem* item) {
    if (!item || !Config()) {
        return false;
    }
    const int32_t price = Config()->PriceForRank(item->Rank);
    MetaResourceConfig* material = MaterialOf(*item);
    const int32_t held = HeldMaterial(*item);
    const int32_t copies = item->Copy;
    if (int64_t{copies} + held < price) {
        const int32_t shortfall = price - copies - held;
        // The amount asked for is made larger than what is held, so this request cannot be covered
        // and the upgrade ends with false. For a price of 10, 2 copies and 5 material, the
        // shortfall is 3, which the balance would cover, so 6 is asked instead.
        const int32_t asked = shortfall > held ? shortfall : held + 1;
        Profile().Resources().SubstractResource(material, asked, EquipSource);
        return false;
    }
    // Copy may go below zero for a moment; the negative part is exactly what the material has to
    // cover, and Copy is then reset to zero.
    item->Copy = copies - price;
    if (item->Copy < 0) {
        Profile().Resources().SubstractResource(material, price - copies, EquipSource);
        item->Copy = 0;
    }
    item->Rank += 1;
    Achievements::EquipmentRankUpgraded ranked;
    ranked.Item = Ref<EquipmentItem>(item);
    Achievements().ProcessData(ranked, 1);
    // Read before RecalculateStats, which replaces _stats, because the star window needs the old
    // power.
    const int32_t powerBefore = _stats->Power;
    if (item->Rank % RanksPerStar != 0) {
        RecalculateStats(true);
    } else {
        // The usual power effect is switched off here because the star window is given the earlier
        // power itself.
        RecalculateStats(false);
        UI::ShowUpgradeRankStar(*item, powerBefore);
    }
    return true;
}

bool EquipComponent::UpgradeEquipmentRankMax(EquipmentItem* item) {
    bool upgraded = false;
    // CanUpgradeEquipmentRank brings the unlock and RankMax checks, so the loop stops at the cap
    // as well as when copies and material run out.
    while (CanUpgradeEquipmentRank(item) && UpgradeEquipmentRank(item)) {
        upgraded = true;
    }
    return upgraded;
}

// Exchanges the ranks of two owned items of the same class and rarity for a currency price. Spare
// copies, skins and slots stay with their items. CanSwapRank has already confirmed the config and
// the price, so the lookup below only fetches the number.
bool EquipComponent::SwapRank(EquipmentItem* a, EquipmentItem* b) {
    if (!CanSwapRank(a, b)) {
        return false;
    }
    int32_t price = 0;
    Config()->TryGetStarExchangePrice(a->Config()->Rarity, price);
    if (!Profile().Resources().SubstractResource(Config()->StarExchangeCurrency.Get(), price, EquipSource)) {
        return false;
    }
    std::swap(a->Rank, b->Rank);
    RecalculateStats(true);
    OnHeroEquipmentChanged.Raise();
    Analytics::SendEvent("EquipStarExchange", Json::MakeObject({{"Rarity", EnumName(a->Config()->Rarity)},
                                                                {"TypeOfEquip", EnumName(a->Config()->Class)}}));
    return true;
}

// Copies it took to climb from rank 0 to the current rank: an item at rank 3 returns the prices of
// ranks 0, 1 and 2 added up. The parts used for unlocking are not included, and an unbuilt item
// gives 0. The sum is kept in 64 bits and capped at the int32 maximum.
int32_t EquipComponent::GetCopiesInRanks(const EquipmentItem& item) const {
    if (!Config()) {
        return 0;
    }
    int64_t copies = 0;
    for (int32_t rank = 0; rank < item.Rank; ++rank) {
        copies += std::max(0, Config()->PriceForRank(rank));
    }
    return static_cast<int32_t>(std::min<int64_t>(copies, std::numeric_limits<int32_t>::max()));
}

// Works out, without changing the item, how far the given copies would raise it. With prices 2, 3
// and 4 from rank 0, 7 copies pay for two ranks and the remaining 2 cannot pay the third, so the
// result is rank 2 with 2 added to the item's own spares. Those spares are not spent on ranks.
EquipComponent::RankWithCopies EquipComponent::GetRankAfterCopies(const EquipmentItem& item, int64_t copies) const {
    int32_t rank = item.Rank;
    // Without a config the cap equals the current rank, so the loop does not start and Config() is
    // not dereferenced inside it.
    const int32_t rankMax = Config() ? Config()->RankMax : rank;
    while (rank >= 0 && rank < rankMax) {
        const int32_t price = Config()->PriceForRank(rank);
        if (price > copies) {
            break;
        }
        copies -= std::max(0, price);
        ++rank;
    }
    const int64_t spare = int64_t{item.Copy} + copies;
    return {.Rank = rank, .Copy = static_cast<int32_t>(std::min<int64_t>(spare, std::numeric_limits<int32_t>::max()))};
}

// Compares rarity alone, so items of different classes can be merged. Two items without a config
// are not alike.
bool EquipComponent::AlikeInRarity(const EquipmentItem& a, const EquipmentItem& b) const {
    const Ref<EquipmentItemConfig>& first = ConfigOf(const_cast<EquipmentItem&>(a));
    const Ref<EquipmentItemConfig>& second = ConfigOf(const_cast<EquipmentItem&>(b));
    return first && second && first->Rarity == second->Rarity;
}

std::vector<Ref<EquipmentItem>> EquipComponent::GetMergeCandidates(const EquipmentItem* item) const {
    std::vector<Ref<EquipmentItem>> candidates;
    for (const Ref<EquipmentItem>& other : Items()) {
        if (CanMerge(item, other.Get())) {
            candidates.push_back(other);
        }
    }
    // The lowest sorting order comes first, so the list opens with the least valuable fodder by
    // that measure. The stable sort keeps the held order among equals.
    std::ranges::stable_sort(candidates, [](const Ref<EquipmentItem>& a, const Ref<EquipmentItem>& b) {
        return a->GetSortingOrder() < b->GetSortingOrder();
    });
    return candidates;
}

// The target must be below the rank cap, and both items must be unlocked and in the player's list.
// CanMerge with the same item twice is refused, since merging removes the fodder.
bool EquipComponent::CanMerge(const EquipmentItem* target, const EquipmentItem* fodder) const {
    if (target == fodder || !Owns(target) || !Owns(fodder) || !Config()) {
        return false;
    }
    if (!target->IsUnlocked() || !fodder->IsUnlocked() || target->Rank >= Config()->RankMax) {
        return false;
    }
    // A worn item would vanish from the hero, and a look that was bought would be lost with it. Fodder that holds
    // no copies would be lost for nothing.
    const bool holdsCopies = fodder->Copy > 0 || GetCopiesInRanks(*fodder) > 0;
    return !fodder->Equipped() && fodder->Skins.empty() && holdsCopies && AlikeInRarity(*target, *fodder);
}

// Consumes the fodder and puts its copies, both spare and those spent on its ranks, into the
// target. Copies that do not pay for a whole rank, or that exceed the cap, stay on the target as
// spares.
bool EquipComponent::MergeEquipment(EquipmentItem* target, const Ref<EquipmentItem>& fodder) {
    if (!CanMerge(target, fodder.Get())) {
        return false;
    }
    const int64_t copies = int64_t{fodder->Copy} + GetCopiesInRanks(*fodder);
    // The outcome is computed before the fodder leaves the list and before the target is written,
    // because both calculations read the old state.
    const RankWithCopies after = GetRankAfterCopies(*target, copies);
    const int32_t gained = after.Rank - target->Rank;
    std::erase(Data().Items, fodder);
    target->Rank = after.Rank;
    target->Copy = after.Copy;
    Analytics::SendEvent("EquipMerge", Json::MakeObject({{"Rarity", EnumName(target->Config()->Rarity)},
                                                         {"TypeOfEquip", EnumName(target->Config()->Class)},
                                                         {"Ranks", gained}}));
    AfterRanksMoved(*target, gained);
    return true;
}

bool EquipComponent::CanDowngrade(const EquipmentItem* item) const {
    return Owns(item) && item->IsUnlocked() && item->Rank > 0;
}

// Returns the item to rank 0 and refunds the copies spent on its ranks. With rank prices 2 and 3,
// an item at rank 2 with 1 spare ends at rank 0 with 6 copies. The refund must be computed before
// Rank is reset, because it is derived from Rank.
bool EquipComponent::DowngradeEquipment(EquipmentItem* item) {
    if (!CanDowngrade(item)) {
        return false;
    }
    const int32_t ranks = item->Rank;
    const int64_t copies = int64_t{item->Copy} + GetCopiesInRanks(*item);
    item->Rank = 0;
    item->Copy = static_cast<int32_t>(std::min<int64_t>(copies, std::numeric_limits<int32_t>::max()));
    Analytics::SendEvent("EquipDowngrade", Json::MakeObject({{"Rarity", EnumName(item->Config()->Rarity)},
                                                             {"TypeOfEquip", EnumName(item->Config()->Class)},
                                                             {"Ranks", ranks}}));
    RecalculateStats(true);
    OnHeroEquipmentChanged.Raise();
    return true;
}

// The source must have ranks to give and the target must have room below the cap. Both need a
// config and the same class.
bool EquipComponent::CanTransferRank(const EquipmentItem* to, const EquipmentItem* from) const {
    if (to == from || !Owns(to) || !Owns(from) || !Config() || !to->IsUnlocked() || !from->IsUnlocked()) {
        return false;
    }
    if (from->Rank <= 0 || to->Rank >= Config()->RankMax || !to->Config() || !from->Config()) {
        return false;
    }
    // A rank costs the same copies at every rarity, so ranks may pass to a rarer item of the slot.
    return to->Config()->Class == from->Config()->Class;
}

// Moves the copies behind one item's ranks to another and leaves the source at rank 0. The source
// keeps its own spare copies, unlike in a merge. The target may gain fewer ranks than the source
// gives up, as its next ranks have their own prices; what is left over becomes spares on the
// target.
bool EquipComponent::TransferRank(EquipmentItem* to, EquipmentItem* from) {
    if (!CanTransferRank(to, from)) {
        return false;
    }
    const RankWithCopies after = GetRankAfterCopies(*to, GetCopiesInRanks(*from));
    const int32_t gained = after.Rank - to->Rank;
    from->Rank = 0;
    to->Rank = after.Rank;
    to->Copy = after.Copy;
    Analytics::SendEvent("EquipTransfer", Json::MakeObject({{"Rarity", EnumName(to->Config()->Rarity)},
                                                            {"TypeOfEquip", EnumName(to->Config()->Class)},
                                                            {"Ranks", gained}}));
    AfterRanksMoved(*to, gained);
    return true;
}

// Shared ending of a merge and a transfer. Achievements receive one event per rank gained, so a
// jump of three ranks counts like three single upgrades, although every event carries the item at
// its final rank. Stats are rebuilt even when no rank was gained.
void EquipComponent::AfterRanksMoved(EquipmentItem& raised, int32_t ranksGained) {
    for (int32_t rank = 0; rank < ranksGained; ++rank) {
        Achievements::EquipmentRankUpgraded ranked;
        ranked.Item = Ref<EquipmentItem>(raised);
        Achievements().ProcessData(ranked, 1);
    }
    RecalculateStats(true);
    OnHeroEquipmentChanged.Raise();
}

// Puts an item into a slot and sends the previous one back to the inventory. The old slot is
// cleared before the new one is written, so equipping an item again where it already sits leaves
// it worn. The look is settled before stats and listeners see the change.
void EquipComponent::EquipItem(EquipmentItem& item, int32_t slot) {
    if (const Ref<EquipmentItem> previous = GetEquipmentAtSlot(slot)) {
        previous->Slot = -1;
    }
    item.Slot = slot;
    const Ref<HeroItem> selected = Heroes().Selected();
    const Ref<HeroConfig> hero = selected ? selected->Config() : nullptr;
    EnforceFavoriteWeaponSkin(item, hero ? hero->FavoriteWeapon.Get() : nullptr, hero ? hero->FavoriteWeaponIndex : 0);
    Achievements::EquipedEquipment equipped;
    equipped.Item = Ref<EquipmentItem>(item);
    Achievements().ProcessData(equipped, 1);
    RecalculateStats(true);
    OnHeroEquipmentChanged.Raise();
}

void EquipComponent::Unequip(EquipmentItem& item) {
    item.Slot = -1;
    RecalculateStats(true);
    OnHeroEquipmentChanged.Raise();
}

// Takes over items sent by the server: held entries with the same Name are dropped and the given
// objects are inserted in their place at the end of the list. A pointer to a replaced entry no
// longer passes Owns, and the order of the list can change.
void EquipComponent::ApplyServerChange(const std::vector<Ref<EquipmentItem>>& items) {
    std::vector<Ref<EquipmentItem>>& held = Data().Items;
    for (const Ref<EquipmentItem>& given : items) {
        std::erase_if(held, [&](const Ref<EquipmentItem>& item) { return item->Name == given->Name; });
    }
    held.insert(held.end(), items.begin(), items.end());
    RecalculateStats(false);
}

// A skin is usable in three ways: it is the default at index 0, it is stored in the item's Skins,
// or it is the favourite look of a hero the player has unlocked.
bool EquipComponent::IsSkinUnlocked(const EquipmentItem& item, int32_t index) const {
    return index == 0 || std::ranges::find(item.Skins, index) != item.Skins.end() ||
           IsHeroFavoriteSkinAvailable(item, index);
}

// Finds the hero whose favourite weapon and skin index both match. The first match in config order
// is returned, whether or not the player has that hero.
Ref<HeroConfig> EquipComponent::GetFavoriteSkinOwner(const EquipmentItem& item, int32_t index) const {
    const Ref<HeroesConfig>& heroes = Heroes().Config();
    if (!heroes || !item.Config()) {
        return nullptr;
    }
    for (const Ref<HeroConfig>& hero : heroes->Heroes) {
        if (hero && hero->FavoriteWeapon == item.Config() && hero->FavoriteWeaponIndex == index) {
            return hero;
        }
    }
    return nullptr;
}

bool EquipComponent::IsHeroFavoriteSkinAvailable(const EquipmentItem& item, int32_t index) const {
    const Ref<HeroConfig> owner = GetFavoriteSkinOwner(item, index);
    const Ref<HeroItem> hero = owner ? Heroes().GetItem(owner.Get()) : nullptr;
    return hero && hero->IsUnlocked();
}

bool EquipComponent::HasNewSkin(const EquipmentItem& item) const {
    return std::ranges::any_of(Data().NewSkins, [&](const NewSkin& skin) { return skin.Id == item.Name; });
}

bool EquipComponent::IsSkinNew(const EquipmentItem& item, int32_t index) const {
    return std::ranges::any_of(Data().NewSkins,
                               [&](const NewSkin& skin) { return skin.Id == item.Name && skin.Index == index; });
}

void EquipComponent::MarkSkinSeen(const EquipmentItem& item, int32_t index) {
    std::erase_if(Data().NewSkins, [&](const NewSkin& skin) { return skin.Id == item.Name && skin.Index == index; });
}

// Returns a pointer into the config's skin list, or null for a missing config or an index out of
// range. The pointer is valid only as long as that list is left unchanged.
const EquipmentItemConfig::SkinConfig* EquipComponent::SkinOf(const EquipmentItem& item, int32_t index) {
    const Ref<EquipmentItemConfig>& config = item.Config();
    if (!config || index < 0 || index >= static_cast<int32_t>(config->Skins.size())) {
        return nullptr;
    }
    return &config->Skins[static_cast<size_t>(index)];
}

Ref<IShopItemPrice> EquipComponent::GetSkinPrice(const EquipmentItem& item, int32_t index) const {
    const EquipmentItemConfig::SkinConfig* skin = SkinOf(item, index);
    return skin ? skin->Price : nullptr;
}

// A locked skin or the one already worn is ignored silently, so listeners are told only of a real
// change.
void EquipComponent::SelectSkin(EquipmentItem& item, int32_t index) {
    if (!IsSkinUnlocked(item, index) || item.Skin == index) {
        return;
    }
    item.Skin = index;
    OnHeroEquipmentChanged.Raise();
}

// True means that the purchase was started, not that it was paid. The result arrives in the
// callback, and onCompleted is called there whether or not payment went through.
bool EquipComponent::BuySkin(const Ref<EquipmentItem>& item, int32_t index,
                             std::function<void(PriceConsumeType)> onCompleted) {
    const Ref<IShopItemPrice> price = item ? GetSkinPrice(*item, index) : nullptr;
    if (!price || IsSkinUnlocked(*item, index)) {
        return false;
    }
    // The item is captured as a Ref, which keeps it alive until the callback runs.
    // PriceConsumeType::None means nothing was paid, so the skin is not granted.
    price->Consume(EquipSource, [this, item, index, onCompleted = std::move(onCompleted)](PriceConsumeType paid) {
        if (paid != PriceConsumeType::None) {
            AddSkin(*item, index);
            MarkSkinSeen(*item, index);
            RecalculateStats(false);
            OnHeroEquipmentChanged.Raise();
        }
        if (onCompleted) {
            onCompleted(paid);
        }
    });
    return true;
}

void EquipComponent::AddSkin(EquipmentItem& item, int32_t index) {
    // A second completion of one purchase must not count the skin's bonus twice.
    if (index != 0 && std::ranges::find(item.Skins, index) == item.Skins.end()) {
        item.Skins.push_back(index);
    }
}

// Grants a skin without payment. An item the player does not hold yet is given an entry first,
// since skins are stored on items. The skin is also put on the new list, which MarkSkinSeen
// clears; a skin already unlocked is not listed again.
void EquipComponent::UnlockSkin(const Ref<EquipmentItemConfig>& config, int32_t index) {
    if (!config) {
        return;
    }
    Ref<EquipmentItem> item = GetEquipment(config.Get());
    if (!item) {
        item = EquipmentItem::Make(config);
        Data().Items.push_back(item);
    }
    if (IsSkinUnlocked(*item, index)) {
        return;
    }
    AddSkin(*item, index);
    Data().NewSkins.push_back({.Id = item->Name, .Index = index});
    RecalculateStats(false);
    OnHeroEquipmentChanged.Raise();
}

std::vector<Ref<IPurchaseProduct>> EquipComponent::GetPurchaseProducts() {
    std::vector<Ref<IPurchaseProduct>> products;
    if (Config()) {
        for (const Ref<EquipmentItemConfig>& item : Config()->AllItems()) {
            products.push_back(item);
        }
    }
    return products;
}

// Reads the skin index from the purchase payload and unlocks that skin. False means the product or
// payload does not belong to a skin of this item.
bool EquipComponent::CompletePurchase(IPurchaseProduct& product, const Purchaser::Purchase& purchase) {
    auto* config = dynamic_cast<EquipmentItemConfig*>(&product);
    const std::optional<int32_t> index = EquipmentItemConfig::SkinIndexOf(purchase.Payload);
    // Only a skin the item has can be granted: another payload is no purchase of this item.
    if (!config || !index || *index >= static_cast<int32_t>(config->Skins.size())) {
        return false;
    }
    UnlockSkin(Ref<EquipmentItemConfig>(config), *index);
    return true;
}

// The favourite look follows the selected hero, and so do the hero's part of the stats and the
// favourite weapon bonus, which is why looks and stats are both redone.
void EquipComponent::OnChangeSelectedHero() {
    EnforceFavoriteWeaponSkins();
    RecalculateStats(true);
    OnHeroEquipmentChanged.Raise();
}

// Applies the selected hero's favourite look to worn items only. With no hero selected the
// favourite is null, and worn items showing some hero's favourite skin go back to the default.
void EquipComponent::EnforceFavoriteWeaponSkins() {
    const Ref<HeroItem> selected = Heroes().Selected();
    const Ref<HeroConfig> hero = selected ? selected->Config() : nullptr;
    const EquipmentItemConfig* favourite = hero ? hero->FavoriteWeapon.Get() : nullptr;
    const int32_t index = hero ? hero->FavoriteWeaponIndex : 0;
    for (const Ref<EquipmentItem>& item : Items()) {
        if (item->Equipped()) {
            EnforceFavoriteWeaponSkin(*item, favourite, index);
        }
    }
}

// On the hero's favourite weapon the favourite skin is put on and stored as unlocked. On any other
// item, a skin that is some hero's favourite is replaced by the default, while other skins stay as
// chosen.
void EquipComponent::EnforceFavoriteWeaponSkin(EquipmentItem& item, const EquipmentItemConfig* favourite,
                                               int32_t favouriteIndex) {
    // The returned config is not needed; the call resolves it so that item.Config() can be read
    // below.
    ConfigOf(item);
    if (favourite && item.Config().Get() == favourite) {
        if (favouriteIndex < static_cast<int32_t>(favourite->Skins.size())) {
            item.Skin = favouriteIndex;
            AddSkin(item, favouriteIndex);
        }
        return;
    }
    if (GetFavoriteSkinOwner(item, item.Skin)) {
        item.Skin = 0;
    }
}

// Adds equipment figures to the analytics data: unlocked items and their mean rank per rarity, the
// mean class level and the sources of the stats. Rarities outside the counted range are left out.
void EquipComponent::FillAnalyticsData(engine::OrderedMap<std::string, Json>& data) const {
    constexpr size_t rarityCount = 8;
    std::vector<int32_t> ranks(rarityCount, 0);
    std::vector<int32_t> counts(rarityCount, 0);
    for (const Ref<EquipmentItem>& item : Items()) {
        const Ref<EquipmentItemConfig>& config = ConfigOf(*item);
        const int32_t rarity = config ? static_cast<int32_t>(config->Rarity) : -1;
        if (!item->IsUnlocked() || rarity < 0 || rarity >= static_cast<int32_t>(rarityCount)) {
            continue;
        }
        ranks[static_cast<size_t>(rarity)] += item->Rank;
        counts[static_cast<size_t>(rarity)] += 1;
    }
    for (size_t rarity = 0; rarity < rarityCount; ++rarity) {
        const std::string name = EnumName(static_cast<game::Rarity>(rarity));
        data[Format("Items{0}", name)] = counts[rarity];
        // Guards the division; a rarity without unlocked items gets a count of 0 and no average.
        if (counts[rarity] >= 1) {
            // Rounds the mean rank to steps of 0.2. For ranks adding up to 10 over 3 items, 10 /
            // 0.2 / 3 is about 16.67, which rounds to 17 and gives 3.4.
            const double fifths = static_cast<double>(ranks[rarity]) / 0.2 / counts[rarity];
            data[Format("Avg{0}Stars", name)] = static_cast<float>(std::nearbyint(fifths) * 0.2);
        }
    }
    const std::vector<int32_t>& levels = Data().Levels;
    double sum = 0;
    for (int32_t level : levels) {
        sum += level;
    }
    data["ItemsAvgLevel"] = levels.empty() ? 0 : static_cast<int32_t>(sum / static_cast<double>(levels.size()));
    data["AtkFromPets"] = _stats->AtkFromPets;
    data["AtkFromInventar"] = _stats->AtkFromInventar;
    data["AtkFromSlots"] = _stats->AtkFromSlots;
    data["AtkFromEvolve"] = _stats->AtkFromEvolve;
    data["DefFromSlots"] = _stats->DefFromSlots;
    data["HPFromSlots"] = _stats->HPFromSlots;
}

// Rebuilds the stats from scratch into a new object instead of adjusting the old one, so repeated
// calls do not pile up bonuses. The order matters: AddEvolve assigns the base values, and
// equipment, pets and heroes build on them.
void EquipComponent::RecalculateStats(bool showPowerChangedFx) {
    const int32_t previousPower = _stats->Power;
    Ref<HeroStatsFromMeta> stats = New<HeroStatsFromMeta>();
    AddEvolve(*stats);
    if (Config()) {
        // Resolves the items' configs up front; ApplyEquip and the favourite weapon check in
        // AddHeroes work on the same items, and the latter reads item.Config() directly.
        for (const Ref<EquipmentItem>& item : Items()) {
            ConfigOf(*item);
        }
        HeroStatsExtensions::ApplyEquip(*stats, *Config(), Items(),
                                        [&](EquipmentClass type) { return GetLevel(type); });
    }
    AddPets(*stats);
    AddHeroes(*stats);
    // Fractions are dropped before power is computed, so power follows the whole numbers. Health
    // is kept at 1 or more.
    stats->Attack = std::trunc(stats->Attack);
    stats->Defence = std::trunc(stats->Defence);
    stats->Health = std::max(1.0F, std::trunc(stats->Health));
    // Must come before ComputePower: GetPowerCoeff reads the damage and defence shares from
    // _stats, and would otherwise use the previous ones. ComputePower then fills in the power of
    // this same object.
    _stats = stats;
    ComputePower(*stats);
    if (showPowerChangedFx && stats->Power != previousPower) {
        UI::ShowPowerChanged(previousPower, stats->Power);
    }
    Statistics().UpdateValues();
}

// Sets the base stats with plain assignment, so it has to run before the other Add methods. The
// status values are read in the order attack, health, defence, and at() throws if fewer than three
// are given.
void EquipComponent::AddEvolve(HeroStatsFromMeta& stats) const {
    const EvolveComponent& evolve = Evolve();
    const std::vector<float> status = evolve.GetStatusValues();
    stats.Attack = status.at(0);
    stats.Health = status.at(1);
    stats.Defence = status.at(2);
    if (Config()) {
        stats.Attack += EvolveValueOf(HeroStatType::Attack);
        stats.Health += EvolveValueOf(HeroStatType::Health);
        stats.Defence += EvolveValueOf(HeroStatType::Defence);
    }
    // Stored before the bonuses are applied, so AtkFromEvolve holds the status value plus the
    // evolve bonus but not what AddBonusesToStats adds.
    stats.AtkFromEvolve = stats.Attack;
    evolve.AddBonusesToStats(stats, evolve.UpgradedLevel());
}

// Needs a non-null Config(), which AddEvolve checks before calling. A stat without an evolve bonus
// contributes 0.
float EquipComponent::EvolveValueOf(HeroStatType type) const {
    const Ref<EvolveBonusConfig>& bonus = Config()->GetBaseStat(type).Evolve;
    return bonus ? Evolve().GetBonusValue(bonus->Id) : 0.0F;
}

void EquipComponent::AddPets(HeroStatsFromMeta& stats) const {
    const PetsComponent& pets = Pets();
    if (!pets.Config()) {
        return;
    }
    const PetsConfig& config = *pets.Config();
    const Ref<PetItem> selected = pets.Selected();
    HeroStatsExtensions::ApplyPets(stats, pets.Collection(), selected.Get(),
                                   [&](HeroStatType type, game::Rarity rarity, int32_t level) {
                                       return config.GetStat(static_cast<int32_t>(type), rarity, level);
                                   });
}

// Adds the hero collection's stats and, when the selected hero's favourite weapon is among the
// worn items, its extra bonus. Holding the weapon unworn is not enough.
void EquipComponent::AddHeroes(HeroStatsFromMeta& stats) const {
    const HeroesComponent& heroes = Heroes();
    if (!heroes.Config()) {
        return;
    }
    const Ref<HeroItem> selected = heroes.Selected();
    const HeroesConfig& config = *heroes.Config();
    HeroStatsExtensions::ApplyHeroes(
        stats, heroes.Collection(), selected.Get(),
        [&](HeroStatType type, game::Rarity rarity, int32_t level) { return config.GetStat(type, rarity, level); });
    if (!selected || !selected->Config() || !selected->Config()->FavoriteWeapon) {
        return;
    }
    const EquipmentItemConfig* favourite = selected->Config()->FavoriteWeapon.Get();
    const bool worn = std::ranges::any_of(
        Items(), [&](const Ref<EquipmentItem>& item) { return item->Equipped() && item->Config().Get() == favourite; });
    if (worn) {
        HeroStatsExtensions::ApplyHeroFaviteWeapon(stats, *selected);
    }
}

float EquipComponent::GetPowerCoeff() const {
    return GetPowerCoeff(CampaignLevel());
}

// Coefficient that turns stats into power at a campaign level. It starts from the enemy table and
// adds the hero's damage and defence shares, crit, pet damage, stars and the best pet level.
// Without a table of at least two thresholds it is 0, and so is the power computed from it.
float EquipComponent::GetPowerCoeff(int32_t level) const {
    const EnemyPowerConfig* table = EnemyPower();
    if (!table || table->PowerThresholds.size() < 2) {
        return 0;
    }
    const float enemies = table->GetPowerCoeff(level);
    const HeroStatsFromMeta& stats = *_stats;
    const EvolveComponent& evolve = Evolve();
    const Ref<EvolveConfig>& track = evolve.Config();
    const float typeOfDamage = track ? track->TypeOfDMG : 0.0F;
    const float critChance = track ? track->CritChance : 0.0F;
    const float petDamage = track ? track->PetDMG : 0.0F;
    const float crit =
        track && track->CritChanceBonusConfig ? evolve.GetBonusValue(track->CritChanceBonusConfig->Id) : 0.0F;
    const float pet =
        track && track->PetAttackBonusConfig ? evolve.GetBonusValue(track->PetAttackBonusConfig->Id) : 0.0F;
    // The factor 0.25 averages the four melee and range shares. The total x is in percent: an x of
    // 30 raises the result by 0.3.
    float x =
        typeOfDamage * (((stats.DamageMelee + stats.DamageRange) + stats.DefenceMelee) + stats.DefenceRange) * 0.25F;
    x += (table->CritMult * critChance) * crit;
    x += (table->PetMult * petDamage) * pet;
    float result = enemies + x / 100.0F;
    result += StarsPowerCoeff();
    result += PetsLevelCoeff();
    return result;
}

// Limits the coefficient used in modes. With power 1.5 and an allowed increase of 0.5, the limit
// is 2.0, so a current value of 2.7 becomes 2.0. A current value below 1 is raised to 1.
float EquipComponent::GetModePowerCoeff(float power) const {
    const float increase = Config() ? Config()->MaxModesPowerIncrease : 0.0F;
    const float limit = std::max(power, 1.0F) + increase;
    const float current = GetPowerCoeff();
    if (current < 1.0F) {
        return 1.0F;
    }
    return std::min(current, limit);
}

// An unworn item shows its base value alone. A worn one, or one treated as worn, also gets the
// rank percentage and the class level: base 40 at 150 percent with 12 from the slot gives 72.
float EquipComponent::GetItemStatValue(EquipmentItem* item, bool forceEquipped) const {
    if (!item || !Config() || !ConfigOf(*item)) {
        return 0;
    }
    const EquipmentItemConfig& config = *item->Config();
    const float base = config.GetBaseStatValue(*Config(), item->Rank);
    if (!item->Equipped() && !forceEquipped) {
        return base;
    }
    const float percents = config.GetPercentsFromRank(*Config(), item->Rank);
    return base * percents / 100.0F + config.GetFromSlots(*Config(), GetLevel(config.Class));
}

// An item must beat the worn one twice, in sorting order and in stat value. An empty slot makes
// any unlocked item better.
bool EquipComponent::IsBetterThenEquipped(EquipmentItem* item) const {
    if (!item || !item->IsUnlocked() || !ConfigOf(*item)) {
        return false;
    }
    const Ref<EquipmentItem> equipped = GetEquipmentAtSlot(GetPrefferedSlot(item->Config()->Class));
    if (!equipped) {
        return true;
    }
    ConfigOf(*equipped);
    if (equipped->GetSortingOrder() >= item->GetSortingOrder()) {
        return false;
    }
    // Both values are computed as if worn, so the unworn item is not judged without its rank
    // percentage and class level.
    return GetItemStatValue(item, true) > GetItemStatValue(equipped.Get(), true);
}

// Covers occupied slots only, as IsBetterThenEquipped would accept anything for an empty one.
// Empty slots are handled by GetItemToEquip.
Ref<EquipmentItem> EquipComponent::GetItemBetterThenEquipped(bool needBest) const {
    std::vector<Ref<EquipmentItem>> candidates;
    for (const Ref<EquipmentItem>& item : Items()) {
        const Ref<EquipmentItemConfig>& config = ConfigOf(*item);
        if (!item->IsUnlocked() || item->Equipped() || !config || IsSlotForItemEmpty(config->Class)) {
            continue;
        }
        if (IsBetterThenEquipped(item.Get())) {
            candidates.push_back(item);
        }
    }
    return PickBest(candidates, needBest);
}

Ref<EquipmentItem> EquipComponent::GetEquippedItemCanUpgrade(bool needBest) const {
    std::vector<Ref<EquipmentItem>> candidates;
    for (const Ref<EquipmentItem>& item : Items()) {
        if (item->Equipped() && item->IsUnlocked() && CanUpgradeEquipmentLevel(item.Get())) {
            candidates.push_back(item);
        }
    }
    return PickBest(candidates, needBest);
}

// Power is k * (0.5 * attack + health + m * defence), cut to a whole number. With k 2, m 2, attack
// 100, health 300 and defence 50, that is 2 * (50 + 300 + 100) = 900. The partial powers use the
// same formula on the stats from slots, inventory and pets.
void EquipComponent::ComputePower(HeroStatsFromMeta& stats) const {
    const float k = GetPowerCoeff();
    const EnemyPowerConfig* table = EnemyPower();
    const float m = table ? table->DefenceMultiply : 0.0F;
    auto power = [&](float attack, float health, float defence) {
        return static_cast<int32_t>(k * ((0.5F * attack + health) + m * defence));
    };
    stats.Power = power(stats.Attack, stats.Health, stats.Defence);
    stats.PowerEquipped = power(stats.AtkFromSlots, stats.HPFromSlots, stats.DefFromSlots);
    stats.PowerNotEquipped = power(stats.AtkFromInventar, stats.HPFromInventar, stats.DefFromInventar);
    stats.PowerPets = power(stats.AtkFromPets, stats.HPFromPets, stats.DefFromPets);
}

// Adds up the best star coefficient of each starting class, worn or not. Two items of one class
// worth 0.1 and 0.3 contribute 0.3, so collecting more of the same class does not add up.
float EquipComponent::StarsPowerCoeff() const {
    if (!Config()) {
        return 0;
    }
    std::vector<float> best(StartClassCount, 0.0F);
    for (const Ref<EquipmentItem>& item : Items()) {
        const Ref<EquipmentItemConfig>& config = ConfigOf(*item);
        const int32_t type = config ? static_cast<int32_t>(config->Class) : -1;
        if (type >= 0 && type < StartClassCount) {
            best[static_cast<size_t>(type)] =
                std::max(best[static_cast<size_t>(type)], Config()->GetEquipStarsPowerCoeff(*item));
        }
    }
    float sum = 0;
    for (float value : best) {
        sum += value;
    }
    return sum;
}

// Only the pet with the highest level counts, and the first one wins a tie. With no pets or no pet
// config the result is 0.
float EquipComponent::PetsLevelCoeff() const {
    const PetsComponent& pets = Pets();
    const Ref<PetItem>* best = nullptr;
    for (const Ref<PetItem>& pet : pets.Collection()) {
        if (!best || pet->Level > (*best)->Level) {
            best = &pet;
        }
    }
    return best && pets.Config() ? pets.Config()->GetPetLevelToPowerCoeff(best->Get()) : 0.0F;
}

int32_t EquipComponent::CampaignLevel() const {
    return MainChain().Level();
}

const EnemyPowerConfig* EquipComponent::EnemyPower() const {
    const Ref<GameConfig>& game = Game::Config();
    if (!game || !game->Battle) {
        return nullptr;
    }
    return game->Battle->EnemyPower().Get();
}

// Resolves an item's config against the equipment config. The static empty Ref lets the method
// return a reference even when there is no Config(); callers must check it for null.
const Ref<EquipmentItemConfig>& EquipComponent::ConfigOf(EquipmentItem& item) const {
    static const Ref<EquipmentItemConfig> none;
    return Config() ? item.Config(*Config()) : none;
}

// The resource that can stand in for copies depends on the item's rarity. A config that is not
// null implies that Config() is set, so it can be dereferenced here.
MetaResourceConfig* EquipComponent::MaterialOf(EquipmentItem& item) const {
    const Ref<EquipmentItemConfig>& config = ConfigOf(item);
    const EquipmentsConfig::RarityConfig* rarity = config ? Config()->GetRarity(config->Rarity) : nullptr;
    return rarity ? rarity->Copy.Get() : nullptr;
}

int32_t EquipComponent::HeldMaterial(EquipmentItem& item) const {
    return Profile().Resources().GetResourceCount(MaterialOf(item));
}

// Price of the next level, based on the current one, so a price fetched before an upgrade is out
// of date after it. Null means that no price could be formed, and callers treat that as not
// upgradable.
Ref<ResourcePrice> EquipComponent::ClassPrice(EquipmentClass type) const {
    const Ref<MetaResourcesConfig>& resources = Profile().Resources().Config();
    if (!Config() || !resources) {
        return nullptr;
    }
    return Config()->LevelUpgrades.GetUpgradePrice(*resources, type, GetLevel(type));
}

// Compares pointers, not configs or names: another object describing the same item does not count
// as owned.
bool EquipComponent::Owns(const EquipmentItem* item) const {
    return item && std::ranges::any_of(Items(), [&](const Ref<EquipmentItem>& held) { return held.Get() == item; });
}

// With needBest false the first candidate is enough, which suits callers that only need to know
// whether one exists. Otherwise the highest sorting order wins, and the earlier item is kept on a
// tie.
Ref<EquipmentItem> EquipComponent::PickBest(const std::vector<Ref<EquipmentItem>>& items, bool needBest) const {
    if (items.empty()) {
        return nullptr;
    }
    if (!needBest) {
        return items.front();
    }
    Ref<EquipmentItem> best = items.front();
    for (const Ref<EquipmentItem>& item : items) {
        if (item->GetSortingOrder() > best->GetSortingOrder()) {
            best = item;
        }
    }
    return best;
}

}

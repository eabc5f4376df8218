/*
 * Runs the special-pack categories of one profile: it starts packs, ends them, grants them and
 * hands out daily rewards. Loading builds providers from the configuration and then fits the saved
 * records to them. Activation takes a free category, draws one of its available packs and writes
 * the end time, the category's pause and the pack's own lock. Expiry has no timer; it is applied
 * when a category is queried. A purchase frees the category and starts its pause from that moment.
 */
#include "meta/special_packs/SpecialPacksComponent.h"

#include "core/extensions/CollectionExtensions.h"
#include "engine/reflect/Describe.h"
#include "meta/heroes/EquipmentItemConfig.h"
#include "meta/heroes/EquipmentsConfig.h"
#include "meta/heroes/PetConfig.h"
#include "meta/profile/Game.h"
#include "meta/profile/GameConfig.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/TimeComponent.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/resources/ResourcesComponent.h"

#include <algorithm>
#include <climits>

namespace game {

// The saved state of one category, matched to the configuration by position, so reordering the
// configured categories gives their records to others. An empty PackId means that nothing runs.
DESCRIBE(SpecialPacksComponent::Model::CategoryData) {
    FIELD(PackId);
    FIELD(EndTimestamp);
    FIELD(LockedTimestamp);
    FIELD(LastAutoShowTimestamp);
    FIELD(DailyRewardDay);
}

// The lock map is not described here; it is saved as two parallel lists of keys and values, which
// BeforeWrite and AfterRead convert.
DESCRIBE(SpecialPacksComponent::Model, ProfileComponentWithData::IData) {
    FIELD(Categories);
    FIELD(LastPopupAutoShowDay);
    FIELD(PackLockedTimestampKeys);
    FIELD(PackLockedTimestampValues);
}

PROFILE_COMPONENT_WITH_MODEL(SpecialPacks, SpecialPacksComponent, "SpecialPacks");

namespace {

constexpr const char* PurchaseSource = "SpecialPackPurchased";
constexpr const char* DailyRewardSource = "SpecialPacksDailyReward";

// Without a game configuration or its equipment the list is empty, so item packs yield no
// providers.
std::vector<Ref<EquipmentItemConfig>> AllEquipment() {
    const Ref<GameConfig>& game = Game::Config();
    return game && game->Equipments ? game->Equipments->AllItems() : std::vector<Ref<EquipmentItemConfig>>();
}

std::vector<Ref<PetConfig>> AllPets() {
    const Ref<GameConfig>& game = Game::Config();
    return game && game->Pets ? game->Pets->Pets : std::vector<Ref<PetConfig>>();
}

/// Now plus the seconds, held to the 32-bit range of the saved times.
int32_t After(int32_t seconds) {
    // Added in 64 bits so that the sum cannot overflow before it is clamped: 100 seconds past
    // 2147483640 gives 2147483647, not a negative time.
    const int64_t sum = int64_t{TimeComponent::Timestamp()} + seconds;
    return static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

}

// The lists are cleared first, since otherwise each save would append the locks again.
void SpecialPacksComponent::Model::BeforeWrite() {
    PackLockedTimestampKeys.clear();
    PackLockedTimestampValues.clear();
    for (const auto& [packId, timestamp] : PackLockedTimestamp) {
        PackLockedTimestampKeys.push_back(packId);
        PackLockedTimestampValues.push_back(timestamp);
    }
}

void SpecialPacksComponent::Model::AfterRead() {
    PackLockedTimestamp.clear();
    // Only complete pairs are restored: three keys and two values give two locks.
    const size_t count = std::min(PackLockedTimestampKeys.size(), PackLockedTimestampValues.size());
    for (size_t index = 0; index < count; ++index) {
        PackLockedTimestamp[PackLockedTimestampKeys[index]] = PackLockedTimestampValues[index];
    }
}

// The cache must come first: InitializeData drops saved ids that _packsById lacks, so the reverse
// order would forget running packs and locks.
void SpecialPacksComponent::Load() {
    InitializeCache();
    InitializeData();
}

// Lists configurations, not providers: an item pack that covers ten items is one product, and the
// payload says which item was bought. A pack listed in two categories appears twice.
std::vector<Ref<IPurchaseProduct>> SpecialPacksComponent::GetPurchaseProducts() {
    std::vector<Ref<IPurchaseProduct>> products;
    if (!Config()) {
        return products;
    }
    for (const SpecialPacksConfig::CategoryData& category : Config()->Categories) {
        for (const Ref<SpecialPackOfferConfig>& pack : category.Packs) {
            if (pack) {
                products.push_back(pack);
            }
        }
    }
    return products;
}

// A general pack gives one provider, while an item or pet pack gives one for each item or pet of
// its rarity. Five items of the rarity mean five packs with their own ids, and none means an empty
// list.
std::vector<Ref<SpecialPackOfferProvider>>
SpecialPacksComponent::MakeProviders(const Ref<SpecialPackOfferConfig>& config) {
    std::vector<Ref<SpecialPackOfferProvider>> providers;
    if (const Ref<SpecialPackGeneralOfferConfig> general = Cast<SpecialPackGeneralOfferConfig>(config)) {
        providers.push_back(New<SpecialPackGeneralOfferProvider>(general));
    } else if (const Ref<SpecialPackItemOfferConfig> item = Cast<SpecialPackItemOfferConfig>(config)) {
        for (const Ref<EquipmentItemConfig>& equipment : AllEquipment()) {
            if (equipment && equipment->Rarity == item->ItemRarity) {
                providers.push_back(New<SpecialPackItemOfferProvider>(item, equipment));
            }
        }
    } else if (const Ref<SpecialPackPetOfferConfig> pet = Cast<SpecialPackPetOfferConfig>(config)) {
        for (const Ref<PetConfig>& petConfig : AllPets()) {
            if (petConfig && petConfig->Rarity == pet->PetRarity) {
                providers.push_back(New<SpecialPackPetOfferProvider>(pet, petConfig));
            }
        }
    }
    return providers;
}

void SpecialPacksComponent::InitializeCache() {
    _packsById.clear();
    _packsByConfig.clear();
    if (!Config()) {
        return;
    }
    for (const SpecialPacksConfig::CategoryData& category : Config()->Categories) {
        for (const Ref<SpecialPackOfferConfig>& pack : category.Packs) {
            if (pack) {
                InitializePackCache(pack);
            }
        }
    }
}

// A pack id that two configurations yield keeps the provider made first.
void SpecialPacksComponent::InitializePackCache(const Ref<SpecialPackOfferConfig>& config) {
    std::vector<Ref<SpecialPackOfferProvider>> list;
    for (const Ref<SpecialPackOfferProvider>& provider : MakeProviders(config)) {
        const auto [entry, added] = _packsById.try_emplace(provider->PackId, provider);
        // The stored provider is listed, not the new one, so both caches share one object for each
        // id. A configuration used by two categories therefore ends up with the same providers.
        list.push_back(entry->second);
    }
    _packsByConfig[std::string(config->AssetName())] = std::move(list);
}

void SpecialPacksComponent::InitializeData() {
    Model& model = Data();
    const size_t count = Config() ? Config()->Categories.size() : 0;
    // Categories added at the end of the configuration get fresh records, and surplus records are
    // cut off.
    model.Categories.resize(count);
    for (Model::CategoryData& record : model.Categories) {
        if (!record.PackId.empty() && !_packsById.contains(record.PackId)) {
            // Only the pack is forgotten; LockedTimestamp stays, so the category still waits out
            // its pause.
            record.PackId.clear();
        }
    }
    // Ids are collected first because removing entries while iterating over the map could
    // invalidate the iteration.
    std::vector<std::string> orphans;
    for (const auto& [packId, timestamp] : model.PackLockedTimestamp) {
        if (!_packsById.contains(packId)) {
            orphans.push_back(packId);
        }
    }
    for (const std::string& packId : orphans) {
        model.PackLockedTimestamp.Remove(packId);
    }
}

// Returns null for an index out of range, including the -1 that stands for no category. The
// pointer leads into the vector, so it must not be kept across a resize.
SpecialPacksComponent::Model::CategoryData* SpecialPacksComponent::Record(int index) {
    std::vector<Model::CategoryData>& records = Data().Categories;
    if (index < 0 || index >= static_cast<int>(records.size())) {
        return nullptr;
    }
    return &records[static_cast<size_t>(index)];
}

const SpecialPacksComponent::Model::CategoryData* SpecialPacksComponent::Record(int index) const {
    const std::vector<Model::CategoryData>& records = Data().Categories;
    if (index < 0 || index >= static_cast<int>(records.size())) {
        return nullptr;
    }
    return &records[static_cast<size_t>(index)];
}

// Starts at most one category for each call; further free categories wait for later calls.
bool SpecialPacksComponent::TryActivateCategory(TryActivateType type) {
    const auto [index, packId] = FindCategoryToActivate(type);
    if (index < 0 || packId.empty()) {
        return false;
    }
    ActivateCategory(index, packId);
    return true;
}

// Earlier categories take precedence: the search ends at the first one that yields a pack, and a
// free category without candidates passes the turn to the next.
SpecialPacksComponent::CategoryToActivate SpecialPacksComponent::FindCategoryToActivate(TryActivateType type) {
    const int count = static_cast<int>(Data().Categories.size());
    for (int index = 0; index < count; ++index) {
        // Must come before the test below, which refuses a category whose record still names a
        // pack, even one past its end.
        CheckCategoryExpired(index);
        if (!CanActivateCategory(index, type)) {
            continue;
        }
        const std::vector<Ref<SpecialPackOfferProvider>> candidates = CandidatesOf(index);
        if (const Ref<SpecialPackOfferProvider> drawn = CollectionExtensions::GetRandom(candidates)) {
            return {index, drawn->PackId};
        }
    }
    return {-1, {}};
}

// Expects an index that CanActivateCategory has accepted, since the category is used without a
// null check. Each available provider is a separate candidate, so an item pack matching three
// owned items enters the draw three times.
std::vector<Ref<SpecialPackOfferProvider>> SpecialPacksComponent::CandidatesOf(int index) {
    std::vector<Ref<SpecialPackOfferProvider>> candidates;
    const SpecialPacksConfig::CategoryData* category = Config()->GetCategory(index);
    for (const Ref<SpecialPackOfferConfig>& pack : category->Packs) {
        if (!pack) {
            continue;
        }
        const auto found = _packsByConfig.find(std::string(pack->AssetName()));
        if (found == _packsByConfig.end()) {
            continue;
        }
        for (const Ref<SpecialPackOfferProvider>& provider : found->second) {
            if (CanActivatePack(*provider)) {
                candidates.push_back(provider);
            }
        }
    }
    return candidates;
}

bool SpecialPacksComponent::CanActivateCategory(int index, TryActivateType type) const {
    const SpecialPacksConfig::CategoryData* category = Config() ? Config()->GetCategory(index) : nullptr;
    const Model::CategoryData* record = Record(index);
    if (!category || !record) {
        return false;
    }
    if (std::ranges::find(category->ActivateTypes, type) == category->ActivateTypes.end()) {
        return false;
    }
    // The lock ends at the very second it names: a category locked until 5000 can start at 5000.
    return record->PackId.empty() && TimeComponent::Timestamp() >= record->LockedTimestamp;
}

// Not const, because a lock that has run out is removed on the way. The lock is checked first,
// then the running categories, and the player's state last.
bool SpecialPacksComponent::CanActivatePack(const SpecialPackOfferProvider& provider) {
    OrderedMap<std::string, int32_t>& locks = Data().PackLockedTimestamp;
    if (const int32_t* lockedUntil = locks.Find(provider.PackId)) {
        // A negative time is a permanent lock, written for one-time offers; otherwise the pack
        // waits until the stored second.
        if (*lockedUntil < 0 || TimeComponent::Timestamp() < *lockedUntil) {
            return false;
        }
        locks.Remove(provider.PackId);
    }
    for (const Model::CategoryData& record : Data().Categories) {
        // The same pack may be listed in several categories, but it runs in only one of them at a
        // time.
        if (record.PackId == provider.PackId) {
            return false;
        }
    }
    return provider.CanActivate(Profile());
}

// Overwrites the whole record, so the daily-reward day and auto-show time of the previous run do
// not carry over. packId must not refer to the record's own PackId, because the reset would empty
// it before it is stored.
void SpecialPacksComponent::ActivateCategory(int index, const std::string& packId) {
    Model::CategoryData* record = Record(index);
    const SpecialPacksConfig::CategoryData* category = Config() ? Config()->GetCategory(index) : nullptr;
    const auto found = _packsById.find(packId);
    if (!record || !category || found == _packsById.end()) {
        return;
    }
    const Ref<SpecialPackOfferProvider>& provider = found->second;
    *record = {};
    const int32_t pause = category->GetPauseSeconds();
    record->PackId = packId;
    record->EndTimestamp = After(provider->GetDuration());
    // The pause follows the run: a start at 1000 with a duration of 86400 and a pause of 3600 ends
    // at 87400 and keeps the category locked until 91000.
    record->LockedTimestamp =
        static_cast<int32_t>(std::clamp<int64_t>(int64_t{record->EndTimestamp} + pause, INT32_MIN, INT32_MAX));
    // These locks belong to the pack, not the category, so they also hold in other categories that
    // list it.
    if (provider->IsOneTimeOffer()) {
        Data().PackLockedTimestamp[packId] = -1;
    } else if (provider->GetInterval() > 0) {
        // Counted from the start and not from the end: a pack that runs 24 hours with an interval
        // of 72 can return 48 hours after it ends.
        Data().PackLockedTimestamp[packId] = After(provider->GetInterval());
    }
    // Runs last, once the record and the lock are written.
    provider->Activate();
}

// Frees a category whose pack has reached its end. While the popup is visible nothing is freed, so
// the pack on screen stays available past its end. The pause is left alone, as it was set at the
// start.
void SpecialPacksComponent::CheckCategoryExpired(int index) {
    Model::CategoryData* record = Record(index);
    if (_isPopupVisible || !record) {
        return;
    }
    if (!record->PackId.empty() && TimeComponent::Timestamp() >= record->EndTimestamp) {
        record->PackId.clear();
    }
}

// A query that can change the record, since it applies expiry first; the rest of the code relies
// on this instead of a timer.
bool SpecialPacksComponent::IsCategoryActive(int index) {
    if (!Record(index)) {
        return false;
    }
    CheckCategoryExpired(index);
    return !Record(index)->PackId.empty();
}

bool SpecialPacksComponent::HasActiveCategories() {
    const int count = static_cast<int>(Data().Categories.size());
    for (int index = 0; index < count; ++index) {
        if (IsCategoryActive(index)) {
            return true;
        }
    }
    return false;
}

// Indices come in ascending order, which decides ties and fallbacks in the methods that choose a
// category from this list.
std::vector<int> SpecialPacksComponent::GetActiveCategories() {
    std::vector<int> active;
    const int count = static_cast<int>(Data().Categories.size());
    for (int index = 0; index < count; ++index) {
        if (IsCategoryActive(index)) {
            active.push_back(index);
        }
    }
    return active;
}

// Does not apply expiry itself, so a pack past its end is still returned until a query such as
// IsCategoryActive frees the category.
Ref<SpecialPackOfferProvider> SpecialPacksComponent::GetCategoryPack(int index) const {
    const Model::CategoryData* record = Record(index);
    if (!record) {
        return nullptr;
    }
    const auto found = _packsById.find(record->PackId);
    return found == _packsById.end() ? nullptr : found->second;
}

int32_t SpecialPacksComponent::GetCategoryRemainTime(int index) const {
    const Model::CategoryData* record = Record(index);
    if (!record) {
        return 0;
    }
    // Subtracted in 64 bits and held at 0 or more: an end of 1000 seen at 1300 gives 0, not -300.
    const int64_t remain = int64_t{record->EndTimestamp} - TimeComponent::Timestamp();
    return static_cast<int32_t>(std::clamp<int64_t>(remain, 0, INT32_MAX));
}

int32_t SpecialPacksComponent::GetCategoryEndTimestamp(int index) const {
    const Model::CategoryData* record = Record(index);
    return record ? record->EndTimestamp : 0;
}

Ref<ReceivedRewards> SpecialPacksComponent::PurchaseCategory(int index) {
    // Fetched before PackId is cleared below, since the provider is found through that id; the Ref
    // then keeps it for the grant.
    const Ref<SpecialPackOfferProvider> provider = GetCategoryPack(index);
    Model::CategoryData* record = Record(index);
    if (!record) {
        return nullptr;
    }
    record->PackId.clear();
    if (const SpecialPacksConfig::CategoryData* category = Config() ? Config()->GetCategory(index) : nullptr) {
        // The pause starts at the purchase, not at the planned end: bought at 5000 with a pause of
        // 3600, the category is locked until 8600. The pack's own lock from its start is not
        // touched.
        const int32_t until = After(category->GetPauseSeconds());
        record->EndTimestamp = until;
        record->LockedTimestamp = until;
    }
    if (!provider) {
        return nullptr;
    }
    return CollectPackRewards(*provider);
}

// Grants a pack known only by its id, which may no longer be running. An id without a provider
// returns null.
Ref<ReceivedRewards> SpecialPacksComponent::CompleteUnhandledPurchase(const std::string& packId) {
    const auto found = _packsById.find(packId);
    if (found == _packsById.end()) {
        return nullptr;
    }
    const std::vector<Model::CategoryData>& records = Data().Categories;
    for (size_t index = 0; index < records.size(); ++index) {
        if (records[index].PackId == packId) {
            // The pack still occupies a category, so the purchase takes the normal path, which
            // also ends the run; otherwise the same pack would stay on offer.
            return PurchaseCategory(static_cast<int>(index));
        }
    }
    // No category holds the pack any more, so only its rewards are granted and no record changes.
    return CollectPackRewards(*found->second);
}

// Both purchase paths end here, so they grant the same rewards under the same source name.
Ref<ReceivedRewards> SpecialPacksComponent::CollectPackRewards(const SpecialPackOfferProvider& provider) {
    return Resources().CollectRewards(provider.GetRewards(), PurchaseSource, true);
}

bool SpecialPacksComponent::HasDailyRewardsToCollect() {
    const int count = static_cast<int>(Data().Categories.size());
    for (int index = 0; index < count; ++index) {
        if (CanCollectDailyReward(index)) {
            return true;
        }
    }
    return false;
}

bool SpecialPacksComponent::CanCollectDailyReward(int index) {
    // The order matters: an active category is sure to have a record, so the pointer is used only
    // after that test.
    return IsCategoryActive(index) && Record(index)->DailyRewardDay < TimeComponent::DayOfYear();
}

// Does not check whether the reward is due, so CanCollectDailyReward has to be asked first. The
// day is kept per category: two running categories give two rewards on the same day.
Ref<ReceivedRewards> SpecialPacksComponent::CollectDailyReward(int index) {
    Model::CategoryData* record = Record(index);
    if (!record) {
        return nullptr;
    }
    // Marked before the configuration is checked, so the reward stops counting as waiting even
    // when none is configured.
    record->DailyRewardDay = TimeComponent::DayOfYear();
    if (!Config() || !Config()->DailyReward) {
        return nullptr;
    }
    return Resources().CollectRewards(std::vector<Ref<IReward>>{Config()->DailyReward}, DailyRewardSource, false);
}

bool SpecialPacksComponent::CanAutoShowPopup() {
    // The saved day is shared by the categories, so one automatic showing counts for all of them
    // that day.
    return Data().LastPopupAutoShowDay != TimeComponent::DayOfYear() && HasActiveCategories();
}

// Chooses the running category whose last automatic showing is oldest, or -1 when none runs. The
// comparison is strict, so ties go to the lower index: times 500, 200 and 200 for categories 0, 1
// and 2 give 1.
int SpecialPacksComponent::GetAutoShowPreferredCategory() {
    int preferred = -1;
    int32_t oldest = 0;
    for (const int index : GetActiveCategories()) {
        const int32_t shown = Record(index)->LastAutoShowTimestamp;
        if (preferred < 0 || shown < oldest) {
            preferred = index;
            oldest = shown;
        }
    }
    return preferred;
}

// Records both the day, which CanAutoShowPopup reads, and the category's time, which moves it to
// the back of the order in GetAutoShowPreferredCategory.
void SpecialPacksComponent::MarkAutoShown(int index) {
    Data().LastPopupAutoShowDay = TimeComponent::DayOfYear();
    if (Model::CategoryData* record = Record(index)) {
        record->LastAutoShowTimestamp = TimeComponent::Timestamp();
    }
}

// A waiting daily reward comes first, then the category seen last if it still runs, then the first
// running one. With 0 and 2 running and no reward waiting, a last seen 2 gives 2, while a last
// seen 1 gives 0.
int SpecialPacksComponent::GetPreferredCategory() {
    const std::vector<int> active = GetActiveCategories();
    for (const int index : active) {
        if (CanCollectDailyReward(index)) {
            return index;
        }
    }
    if (std::ranges::find(active, _lastSeenCategoryIndex) != active.end()) {
        return _lastSeenCategoryIndex;
    }
    return active.empty() ? -1 : active.front();
}

}

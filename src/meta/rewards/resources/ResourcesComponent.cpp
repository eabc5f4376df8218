/*
 * Keeps the player's balances together with running totals of what was received and consumed, and
 * turns grants, purchases and chest openings into changes of them. Gold and gems are plain fields,
 * while the other resources live in maps by id that are copied to and from parallel lists around
 * saving. Spending checks the balance first and asks for an offer on a shortfall; a grant calls
 * Add on each reward and gathers the results in a ReceivedRewards. The integrity checks compare
 * received minus consumed with the balance, so a change must move a balance and its ledger
 * together. Load fills in a missing received ledger from the maps, which must be filled by then.
 */
#include "meta/rewards/resources/ResourcesComponent.h"

#include "core/math/MathUtils.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "meta/analytics/AnalyticsComponent.h"
#include "meta/heroes/ResourceEquipmentItem.h"
#include "meta/modes/AfkChestComponent.h"
#include "meta/payments/PurchaseComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PrefsComponent.h"
#include "meta/quests/achievements/AchievementsComponent.h"
#include "meta/quests/achievements/WalletAchievements.h"
#include "meta/rewards/IReward.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/RewardsExtension.h"
#include "meta/rewards/RewardsLog.h"
#include "meta/rewards/generators/RandomRewardConfig.h"
#include "meta/rewards/kinds/GemsReward.h"
#include "meta/rewards/kinds/GoldReward.h"
#include "meta/rewards/kinds/ResourceReward.h"
#include "meta/rewards/resources/MetaResourceConfig.h"
#include "meta/rewards/resources/MetaResourceMythicChestConfig.h"
#include "meta/rewards/resources/SaturatingArithmetic.h"
#include "meta/shop/IPrice.h"
#include "meta/shop/NotEnoughtOfferUI.h"
#include "meta/shop/OffersConfig.h"
#include "meta/shop/ShopItemConfig.h"
#include "meta/special_packs/SpecialPacksComponent.h"

#include <algorithm>

namespace game {

using Balances = ResourcesComponent::Model::Balances;

DESCRIBE(ResourcesComponent::Model, ProfileComponentWithData::IData) {
    FIELD(Gold);
    FIELD(ConsGold);
    FIELD(RecGold);
    FIELD(Gems);
    FIELD(ConsGems);
    FIELD(RecGems);
    // Only the lists are described here, not the maps, so a change to a map reaches the saved
    // record through BeforeWrite and comes back through AfterRead.
    FIELD(SerializedResourcesKeys);
    FIELD(SerializedResourcesValues);
    FIELD(ConsResourcesKeys);
    FIELD(ConsResourcesValues);
    FIELD(RecResourcesKeys);
    FIELD(RecResourcesValues);
}

PROFILE_COMPONENT_WITH_MODEL(Resources, ResourcesComponent, "Resources");

namespace {

/// A chest opens on a screen of its own, which a merged list would lose.
bool HoldsChest(const ReceivedRewards& received) {
    return std::ranges::any_of(received.Rewards,
                               [](const Ref<IReward>& reward) { return Cast<IChestReward>(reward) != nullptr; });
}

/// One tile of twice the amount for each reward of a doubled grant. The reward was recorded twice, and a reward
/// that turned into others holds the follow-ups of both grants in one list, which is taken once.
RewardList MergedDoubleGrant(const ReceivedRewards& received) {
    // With one reward granted twice, the recorded list is [r, r]. Without follow-ups both entries
    // go to Merge; with follow-ups [a, b, a, b] the first r contributes that whole list and the
    // second r is skipped, since taking it again would show four grants instead of two.
    RewardList granted;
    std::vector<const IReward*> expanded;
    for (const Ref<IReward>& reward : received.Rewards) {
        const RewardList* followUps = received.GetAdditionalRewards(reward);
        if (!followUps) {
            granted.push_back(reward);
        } else if (std::ranges::find(expanded, reward.Get()) == expanded.end()) {
            expanded.push_back(reward.Get());
            granted.insert(granted.end(), followUps->begin(), followUps->end());
        }
    }
    return RewardsExtension::Merge(granted);
}

// Looks up without inserting, so a mere read never adds an id. That matters for the received
// ledger, where being empty means that it has not been built yet.
int ValueOf(const Balances& balances, const std::string& id) {
    const int* value = balances.Find(id);
    return value ? *value : 0;
}

void AddTo(Balances& balances, const std::string& id, int amount) {
    int& value = balances[id];
    value = SaturatingArithmetic::Add(value, amount);
}

void WriteLists(const Balances& balances, std::vector<std::string>& keys, std::vector<int>& values) {
    keys.clear();
    values.clear();
    for (const auto& [id, value] : balances) {
        keys.push_back(id);
        values.push_back(value);
    }
}

// Replaces the map's whole content. With three keys and two values the third key is dropped, and a
// repeated key keeps the value of its last position.
void ReadLists(Balances& balances, const std::vector<std::string>& keys, const std::vector<int>& values) {
    balances.clear();
    const size_t count = std::min(keys.size(), values.size());
    for (size_t index = 0; index < count; ++index) {
        balances[keys[index]] = values[index];
    }
}

}

// The saved model.

void ResourcesComponent::Model::Init(int gold, int gems) {
    // The starting amounts are booked as received too: with 100 gold, received 100 minus consumed
    // 0 equals the balance, so a new save passes the integrity checks.
    Gold = gold;
    RecGold = gold;
    Gems = gems;
    RecGems = gems;
    ConsGold = 0;
    ConsGems = 0;
}

void ResourcesComponent::Model::InitResourceDictionary() {
    ReadLists(Resources, SerializedResourcesKeys, SerializedResourcesValues);
    ReadLists(ConsResources, ConsResourcesKeys, ConsResourcesValues);
    ReadLists(RecResources, RecResourcesKeys, RecResourcesValues);
}

void ResourcesComponent::Model::AddEditedAmountsToReceived(const Balances& previous) {
    // An empty received ledger is left alone, because InitRecResources later derives it from the
    // balances, edits included. Booking a difference here would make it non-empty and stop that
    // step from running.
    if (RecResources.empty()) {
        return;
    }
    for (const auto& [id, value] : Resources) {
        const int old = ValueOf(previous, id);
        if (value != old) {
            // A balance edited from 5 to 8 books 3 as received, and one edited from 8 to 5 books
            // -3. The consumed ledger stays as it is, so received minus consumed moves by the same
            // amount as the balance.
            AddTo(RecResources, id, SaturatingArithmetic::Subtract(value, old));
        }
    }
    // The first loop walks the new balances and so misses ids that the edit removed. A removed
    // balance of 4 counts as an edit to 0 and books -4.
    for (const auto& [id, old] : previous) {
        if (!Resources.Contains(id) && old != 0) {
            AddTo(RecResources, id, SaturatingArithmetic::Subtract(0, old));
        }
    }
    // The lists must follow the map at once, since InitResourceDictionary refills the map from
    // them and would otherwise lose the booked differences at the next edit.
    WriteLists(RecResources, RecResourcesKeys, RecResourcesValues);
}

void ResourcesComponent::Model::OnChangedSerializedResourcesKeys() {
    // The old balances have to be copied before the maps are refilled, as they are the only base
    // for working out what the edit changed.
    const Balances previous = Resources;
    InitResourceDictionary();
    AddEditedAmountsToReceived(previous);
}

void ResourcesComponent::Model::BeforeWrite() {
    WriteLists(Resources, SerializedResourcesKeys, SerializedResourcesValues);
    WriteLists(ConsResources, ConsResourcesKeys, ConsResourcesValues);
    WriteLists(RecResources, RecResourcesKeys, RecResourcesValues);
}

void ResourcesComponent::Model::AfterRead() {
    InitResourceDictionary();
}

}

namespace game {

// Balances.

std::int64_t ResourcesComponent::Gold() const {
    return Data().Gold;
}

std::int64_t ResourcesComponent::GoldConsumed() const {
    return Data().ConsGold;
}

int ResourcesComponent::Gems() const {
    return Data().Gems;
}

int ResourcesComponent::GetResourceCount(const MetaResourceConfig* resource) const {
    if (!resource) {
        return 0;
    }
    // Balances are keyed by the resource's id rather than by its object, so two config objects
    // with the same id share one balance.
    return ValueOf(Data().Resources, resource->Id());
}

// Changes.

// A balance stopped at its limit books only what it took, so that the ledger keeps agreeing with it.

void ResourcesComponent::AddGold(int count, std::string_view source) {
    Model& data = Data();
    const std::int64_t old = data.Gold;
    data.Gold = SaturatingArithmetic::Add<std::int64_t>(old, count);
    // Books the change the balance really made, for a negative count too. With 100 received, 30
    // consumed and 70 held, a count of -20 leaves 50 held and 80 received, and 80 - 30 is still
    // 50. The consumed total is not touched here.
    data.RecGold = SaturatingArithmetic::Add<std::int64_t>(data.RecGold, data.Gold - old);
    // Zero and negative counts move the balance and the ledger but are not reported as earnings or
    // achievement progress.
    if (count >= 1) {
        Analytic().AccumulateEarning("Gold", count, std::string(source));
        Achievements::AddGoldData record;
        record.Amount = count;
        Achievements().ProcessData(record, 1);
    }
}

void ResourcesComponent::AddGems(int count, std::string_view source) {
    Model& data = Data();
    const int old = data.Gems;
    data.Gems = SaturatingArithmetic::Add(old, count);
    // The difference is taken in 64 bits because subtracting two ints could overflow, for example
    // when a negative balance is raised by a large count.
    data.RecGems = SaturatingArithmetic::Add<std::int64_t>(data.RecGems, std::int64_t{data.Gems} - old);
    if (count >= 1) {
        Analytic().AccumulateEarning("Gems", count, std::string(source));
        Achievements::AddGemsData record;
        record.Amount = count;
        Achievements().ProcessData(record, 1);
    }
}

bool ResourcesComponent::SubstractGold(int value, std::string_view source) {
    // A negative value would pass the balance check below and then raise the balance, so it is
    // refused before anything is touched. Zero is accepted and returns true.
    if (value < 0) {
        RewardsLog::Error(engine::Format("Refused to spend a negative amount of gold, {0}, for {1}", value, source));
        return false;
    }
    Model& data = Data();
    // Nothing has been changed or reported at this point, so a refused payment leaves the wallet
    // as it was. Past this check the value lies between 0 and the balance, and the plain
    // subtraction below can neither overflow nor go below 0.
    if (data.Gold < value) {
        ShowNotEnoughOffer(New<GoldReward>(value), true);
        return false;
    }
    data.Gold -= value;
    data.ConsGold = SaturatingArithmetic::Add<std::int64_t>(data.ConsGold, value);
    Analytic().AccumulateSpending("Gold", value, std::string(source));
    Achievements::SubstractGoldData record;
    record.Amount = value;
    Achievements().ProcessData(record, 1);
    return true;
}

bool ResourcesComponent::SubstractGems(int value, std::string_view source) {
    if (value < 0) {
        RewardsLog::Error(engine::Format("Refused to spend a negative amount of gems, {0}, for {1}", value, source));
        return false;
    }
    Model& data = Data();
    if (data.Gems < value) {
        ShowNotEnoughOffer(New<GemsReward>(value), false);
        return false;
    }
    data.Gems -= value;
    data.ConsGems = SaturatingArithmetic::Add<std::int64_t>(data.ConsGems, value);
    Analytic().AccumulateSpending("Gems", value, std::string(source));
    Achievements::SubstractGemsData record;
    record.Gems = value;
    Achievements().ProcessData(record, 1);
    const Ref<SpecialPacksConfig> packs = SpecialPacks().Config();
    // Compares the balance left after the payment, so a successful spend can set this preference
    // as well. It is only set here, not cleared when the balance is higher.
    if (packs && data.Gems < packs->GemsOfferShowIfLessThen) {
        Prefs().SetInt("NotEnoughGemsOffer", 1);
    }
    return true;
}

void ResourcesComponent::AddResource(MetaResourceConfig* resource, int count, std::string_view source) {
    if (!resource) {
        return;
    }
    // A chest without its configuration yields nothing to measure a blueprint grant against.
    AfkChestComponent* afkChest = AfkChest().Config() ? &AfkChest() : nullptr;
    // ClampAmount decides the amount that is used from here on; the requested count is not read
    // again.
    int amount = resource->ClampAmount(count, afkChest, source);
    Model& data = Data();
    const std::string id = resource->Id();
    // The index operator creates an entry of 0 for a resource never held, so the id is present in
    // the balances even if the amount turns out to be 0.
    const int old = data.Resources[id];
    if (amount < 0) {
        // Limits a withdrawal to what is held: with a balance of 5 and an amount of -8 this gives
        // -5, and the balance ends at 0.
        amount = std::max(amount, -old);
    }
    Analytic().AccumulateEarning(resource->GetAnalyticsId(), amount, std::string(source));
    data.Resources[id] = SaturatingArithmetic::Add(old, amount);
    // The ledgers take the real change, not the amount. From 2147483640, adding 20 stops at
    // 2147483647, so 7 is booked. A negative change goes to the consumed ledger as a positive
    // number, which is how SubstractResource gets its spending recorded.
    const int booked = data.Resources[id] - old;
    if (booked < 0) {
        AddTo(data.ConsResources, id, -booked);
    } else if (booked > 0) {
        AddTo(data.RecResources, id, booked);
    }
    Achievements::CollectedResource record;
    record.ResourceId = id;
    record.Count = amount;
    Achievements().ProcessData(record, 1);
    // The hook and the event come after the balance and both ledgers are written, so their
    // receivers read the new state. They also run when the amount was 0.
    resource->OnAddResource(Profile(), amount);
    OnResourceChanged(id);
}

bool ResourcesComponent::SubstractResource(MetaResourceConfig* resource, int count, std::string_view source) {
    if (!resource) {
        return false;
    }
    // AddResource does the withdrawal with the sign turned, so a negative count would end up as a
    // grant. Refusing it also means that -count cannot overflow.
    if (count < 0) {
        RewardsLog::Error(
            engine::Format("Refused to spend a negative amount of {0}, {1}, for {2}", resource->Id(), count, source));
        return false;
    }
    const int have = GetResourceCount(resource);
    if (have >= count) {
        AddResource(resource, -count, source);
        return true;
    }
    // Only the shortfall is offered: holding 2 when 5 are needed asks for 3.
    ShowBuyResourceOffer(*resource, count - have);
    return false;
}

void ResourcesComponent::ShowBuyResourceOffer(MetaResourceConfig& resource, int amount) {
    // Without an offers config nothing is shown. The spending methods still return false, so their
    // callers learn of the shortfall either way.
    const Ref<OffersConfig> offers = OffersConfig::Find();
    if (offers) {
        const Ref<IReward> missing =
            New<ResourceReward>(Ref<MetaResourceConfig>(&resource), static_cast<float>(amount));
        NotEnoughtOfferUI::Show(*offers, missing, offers->GetNotEnoughtResourceOffer(resource));
    }
}

void ResourcesComponent::ShowNotEnoughOffer(const Ref<IReward>& missing, bool gold) {
    const Ref<OffersConfig> offers = OffersConfig::Find();
    if (offers) {
        NotEnoughtOfferUI::Show(*offers, missing, gold ? offers->NotEnoughtGold : offers->NotEnoughtGems);
    }
}

// Grants.

Ref<ReceivedRewards> ResourcesComponent::CollectRewards(const RewardList& rewards, std::string_view source,
                                                        bool validate) {
    // An empty list gives null rather than an empty result, so a caller that may pass one has to
    // check before using it.
    if (rewards.empty()) {
        return nullptr;
    }
    const std::string text(source);
    // The whole list is validated before the first reward is added. Callers that have already
    // validated, as CompleteShopItemPurchase has, pass false to avoid doing it twice.
    if (validate) {
        RewardsExtension::Validate(rewards, Profile(), text);
    }
    Ref<ReceivedRewards> received = New<ReceivedRewards>();
    for (const Ref<IReward>& reward : rewards) {
        // Add changes the profile and returns what the reward turned into; both are recorded as a
        // pair so that GetAdditionalRewards can find the follow-ups of a reward later.
        received->Add(reward, reward->Add(Profile(), text));
    }
    return received;
}

Ref<ReceivedRewards> ResourcesComponent::CollectRewards(const Ref<IReward>& reward, std::string_view source) {
    if (!reward) {
        return nullptr;
    }
    return CollectRewards(RewardList{reward}, source, true);
}

// Purchases.

Ref<IReward> ResourcesComponent::GetRandomReward(RandomRewardConfig& randomReward) {
    return randomReward.GetReward(Profile());
}

Ref<ReceivedRewards> ResourcesComponent::BuyReward(IReward& reward, IPrice& price, int amount,
                                                   std::string_view source) {
    // The result is never null. An amount of 0 or less, or a first payment that fails, gives a
    // result without rewards, and units already paid for stay granted when a later payment fails.
    Ref<ReceivedRewards> received = New<ReceivedRewards>();
    const std::string text(source);
    for (int repetition = 0; repetition < amount; ++repetition) {
        // The first unit the wallet cannot pay ends the purchase, so that its not-enough offer opens once.
        if (!price.Consume(text)) {
            break;
        }
        reward.Validate(Profile(), text);
        received->Add(Ref<IReward>(reward), reward.Add(Profile(), text));
    }
    return received;
}

void ResourcesComponent::BuyShopItem(ShopItemConfig& item, std::function<void(ReceivedRewards&)> onCompleted) {
    // The payment may finish after this method has returned. The handle lets the callback notice
    // that the component is gone, while the reference keeps the item alive until then.
    const Handle<ResourcesComponent> self(this);
    const Ref<ShopItemConfig> bought(item);
    item.Price->Consume(std::string(item.AssetName()), [self, bought, onCompleted](PriceConsumeType consumeType) {
        // A payment that did not go through grants nothing and does not call onCompleted, so
        // callers must not wait for it to learn of a failure.
        if (consumeType == PriceConsumeType::None || !self) {
            return;
        }
        const Ref<ReceivedRewards> received = self->CompleteShopItemPurchase(*bought, consumeType);
        if (onCompleted) {
            onCompleted(*received);
        }
    });
}

void ResourcesComponent::BuyShopItemForAds(ShopItemConfig& item, std::function<void(ReceivedRewards&)> onCompleted) {
    // Takes no payment and completes at once, so onCompleted has run before this method returns.
    const Ref<ReceivedRewards> received = CompleteShopItemPurchase(item, PriceConsumeType::ByAds);
    if (onCompleted) {
        onCompleted(*received);
    }
}

Ref<ReceivedRewards> ResourcesComponent::CompleteShopItemPurchase(ShopItemConfig& item, PriceConsumeType consumeType) {
    const Ref<IReward> reward = item.GetReward();
    const std::string source = item.Source();
    reward->Validate(Profile(), source);
    // Must be read before item.CompletePurchase, after which the item may count as already bought.
    // Only a first in-app purchase of an item with DoubleFirstPurchase is doubled; ads and other
    // ways of paying grant the reward once.
    const bool doubled = item.DoubleFirstPurchase && consumeType == PriceConsumeType::InApp && IsFirstPurchaseOf(item);
    RewardList rewards = {reward};
    if (doubled) {
        // The same reward object is listed twice, so it is really added to the profile twice.
        // Merging afterwards changes only the list that is shown, not what was granted.
        rewards.push_back(reward);
    }
    Ref<ReceivedRewards> received = CollectRewards(rewards, source, false);
    if (doubled && !HoldsChest(*received)) {
        received->Rewards = MergedDoubleGrant(*received);
    }
    item.CompletePurchase(consumeType);
    Achievements::BuyItemData record;
    record.Item = Ref<ShopItemConfig>(item);
    record.PriceConsumeType = consumeType;
    Achievements().ProcessData(record, item.AchievementBuyCount);
    // Raised after the grant and the booking of the purchase, and before BuyShopItem or
    // BuyShopItemForAds calls onCompleted.
    OnCompleteShopItemPurchase(consumeType, *received);
    return received;
}

/// The purchase records hold no record of the item yet: a purchase is booked only after its reward was granted.
bool ResourcesComponent::IsFirstPurchaseOf(const ShopItemConfig& item) const {
    const std::string product = item.Id();
    const auto& purchases = Purchases().GetPurchases();
    return std::ranges::none_of(
        purchases, [&product](const PurchaseComponent::PurchaseInfo& record) { return record.Product == product; });
}

// Mythic chests.

bool ResourcesComponent::IsChestReward(const MetaResourceMythicChestConfig& chest, const Ref<IReward>& reward) const {
    return reward && std::ranges::find(chest.Rewards, reward) != chest.Rewards.end();
}

Ref<ReceivedRewards> ResourcesComponent::OpenMythicChest(MetaResourceMythicChestConfig& chest,
                                                         const Ref<IReward>& reward) {
    // The order matters: a reward that does not belong to the chest is turned down before a chest
    // is spent. The chest is itself a resource of this wallet, so opening one takes 1 from its
    // balance, and too few chests bring up its offer.
    if (!IsChestReward(chest, reward) || !SubstractResource(&chest, 1, chest.Id())) {
        return nullptr;
    }
    return CollectRewards(reward, chest.Id());
}

Ref<ReceivedRewards> ResourcesComponent::OpenMythicChests(MetaResourceMythicChestConfig& chest,
                                                          const Ref<IReward>& reward, int count) {
    // A count of 0 would pass the payment, as every balance covers it, and CollectRewards would
    // then return null for the empty list, which is used below without a check.
    if (count <= 0 || !IsChestReward(chest, reward) || !SubstractResource(&chest, count, chest.Id())) {
        return nullptr;
    }
    // The chosen reward is repeated once per chest and added that many times; five chests give
    // five grants, which Merge then combines for display.
    const RewardList rewards(static_cast<size_t>(count), reward);
    Ref<ReceivedRewards> received = CollectRewards(rewards, chest.Id(), true);
    received->Rewards = RewardsExtension::Merge(received->GetList());
    return received;
}

// Inventory.

std::vector<Ref<ResourceEquipmentItem>> ResourcesComponent::AsItemsForInventory() const {
    if (!Config()) {
        return {};
    }
    // Only the inventory honours ShowInInventory. The pets and heroes screens have config lists of
    // their own and show what is held from them whatever that flag says.
    return HeldItems(Config()->Resources, true);
}

std::vector<Ref<ResourceEquipmentItem>> ResourcesComponent::AsItemsForPets() const {
    if (!Config()) {
        return {};
    }
    return HeldItems(Config()->ForPetsUI, false);
}

std::vector<Ref<ResourceEquipmentItem>> ResourcesComponent::AsItemsForHeroes() const {
    if (!Config()) {
        return {};
    }
    return HeldItems(Config()->ForHeroesUI, false);
}

// Items come out in the order of the given list. Empty entries and resources with a balance below
// 1 are left out, so the result can be shorter than the list, or empty.
std::vector<Ref<ResourceEquipmentItem>>
ResourcesComponent::HeldItems(const std::vector<Ref<MetaResourceConfig>>& resources, bool onlyShownInInventory) const {
    std::vector<Ref<ResourceEquipmentItem>> items;
    for (const Ref<MetaResourceConfig>& resource : resources) {
        if (!resource || (onlyShownInInventory && !resource->ShowInInventory)) {
            continue;
        }
        const int count = GetResourceCount(resource.Get());
        if (count < 1) {
            continue;
        }
        Ref<ResourceEquipmentItem> item = New<ResourceEquipmentItem>();
        item->Resource = resource;
        item->Count = count;
        items.push_back(item);
    }
    return items;
}

// Integrity.

bool ResourcesComponent::IsValidGoldConsumption() const {
    const Model& data = Data();
    // With 500 received and 180 consumed the balance has to be 320. A change of Gold that bypasses
    // the ledgers makes this false, and with it IsCheater true.
    return data.RecGold - data.ConsGold == data.Gold;
}

bool ResourcesComponent::IsValidGemsConsumption() const {
    const Model& data = Data();
    return data.RecGems - data.ConsGems == data.Gems;
}

std::string ResourcesComponent::GetResourceExcess() const {
    const Model& data = Data();
    // An empty received ledger means that InitRecResources has not filled it yet, so there is
    // nothing to compare and no excess is reported.
    if (data.RecResources.empty() || !Config()) {
        return {};
    }
    for (const Ref<MetaResourceConfig>& resource : Config()->Resources) {
        if (!resource) {
            continue;
        }
        const std::string id = resource->Id();
        // Computed in 64 bits, since the difference of two 32-bit ledgers may not fit an int. An
        // id missing from a map counts as 0.
        const std::int64_t held = ValueOf(data.RecResources, id) - std::int64_t{ValueOf(data.ConsResources, id)};
        if (held != ValueOf(data.Resources, id)) {
            return id;
        }
    }
    return {};
}

bool ResourcesComponent::IsCheater() const {
    return !IsValidGoldConsumption() || !IsValidGemsConsumption() || !GetResourceExcess().empty();
}

void ResourcesComponent::FillAnalyticsData(engine::OrderedMap<std::string, Json>& data) const {
    data["ReceivedGold"] = MathUtils::Round(Data().RecGold, std::int64_t{10000});
    data["ReceivedGems"] = MathUtils::Round(Data().RecGems, std::int64_t{1000});
    // Without an analytics config only the two received totals above are written.
    if (!Analytic().Config()) {
        return;
    }
    for (const AnalyticsConfig::ResourcesForTrackData& track : Analytic().Config()->ResourcesForTrack) {
        data[track.Name] = TrackedAmount(track.Resources);
    }
}

/// Consumed plus held over the resources, as a 32-bit sum that stops at its limits.
int ResourcesComponent::TrackedAmount(const std::vector<Ref<MetaResourceConfig>>& resources) const {
    int sum = 0;
    for (const Ref<MetaResourceConfig>& resource : resources) {
        if (!resource) {
            continue;
        }
        const std::string id = resource->Id();
        sum = SaturatingArithmetic::Add(sum, ValueOf(Data().ConsResources, id));
        // Consumed plus held gives what was ever received as long as the ledger agrees: 30
        // consumed and 12 held add 42. A resource listed twice is counted twice.
        sum = SaturatingArithmetic::Add(sum, ValueOf(Data().Resources, id));
    }
    return sum;
}

// Lifecycle.

void ResourcesComponent::Load() {
    InitRecResources();
}

void ResourcesComponent::InitRecResources() {
    Model& data = Data();
    // An existing ledger must not be rebuilt, because one derived from the current balances would
    // agree with them by construction and hide a mismatch from GetResourceExcess.
    if (!data.RecResources.empty()) {
        return;
    }
    for (const auto& [id, balance] : data.Resources) {
        // Solves the ledger's equation for received: 7 held and 3 consumed give 10, and 10 - 3 is
        // 7 again.
        data.RecResources[id] = SaturatingArithmetic::Add(balance, ValueOf(data.ConsResources, id));
    }
    // Covers resources that were consumed but have no balance entry. Received is set equal to
    // consumed, which matches a balance of 0.
    for (const auto& [id, consumed] : data.ConsResources) {
        if (!data.RecResources.Contains(id)) {
            data.RecResources[id] = consumed;
        }
    }
    if (data.RecResources.empty() && Config() && !Config()->Resources.empty()) {
        // A wallet without resources would leave the ledger empty, and the next load would accept
        // whatever balances it finds. The entry of 0 changes no amount but marks the ledger as
        // started.
        data.RecResources[Config()->Resources.front()->Id()] = 0;
    }
}

}

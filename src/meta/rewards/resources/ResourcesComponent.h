#pragma once

#include "engine/object/Event.h"
#include "engine/object/OrderedMap.h"
#include "engine/reflect/Json.h"
#include "meta/profile/ProfileComponentBase.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class IPrice;
class IReward;
class MetaResourceConfig;
class MetaResourceMythicChestConfig;
class RandomRewardConfig;
class ReceivedRewards;
class ResourceEquipmentItem;
class ShopItemConfig;
enum class PriceConsumeType;

/// The player's wallet: gold, gems and every meta resource, each with a ledger of all received and all consumed,
/// and the one entry point through which every feature grants rewards. Amounts never wrap: a balance or a ledger
/// that would pass its type's limit stays at the limit, and no spending of a negative amount is taken.
class ResourcesComponent final : public ProfileComponentWithModel<ResourcesComponent, MetaResourcesConfig> {
public:
    /// The saved wallet. The maps are kept in the record as parallel key and value lists.
    class Model final : public ProfileComponentWithData::IData {
    public:
        using Balances = engine::OrderedMap<std::string, int>;

        std::int64_t Gold = 0;
        std::int64_t ConsGold = 0;
        std::int64_t RecGold = 0;
        int Gems = 0;
        std::int64_t ConsGems = 0;
        std::int64_t RecGems = 0;
        Balances Resources;      ///< By resource id; not saved as such.
        Balances ConsResources;  ///< Not saved as such.
        Balances RecResources;   ///< Not saved as such.
        std::vector<std::string> SerializedResourcesKeys;
        std::vector<int> SerializedResourcesValues;
        std::vector<std::string> ConsResourcesKeys;
        std::vector<int> ConsResourcesValues;
        std::vector<std::string> RecResourcesKeys;
        std::vector<int> RecResourcesValues;

        /// The start of a new save.
        void Init(int gold, int gems);
        /// Refills the maps from the saved lists, pairing as many positions as both lists have.
        void InitResourceDictionary();
        /// Books the difference of every hand-edited balance as received, so that the ledger stays balanced.
        void AddEditedAmountsToReceived(const Balances& previous);
        /// After a hand edit of the saved balance lists.
        void OnChangedSerializedResourcesKeys();

        void BeforeWrite();
        void AfterRead();
    };

    /// After every change of a meta resource's balance, with its id.
    Event<const std::string&> OnResourceChanged;
    Event<PriceConsumeType, ReceivedRewards&> OnCompleteShopItemPurchase;

    std::int64_t Gold() const;
    std::int64_t GoldConsumed() const;
    int Gems() const;
    /// 0 for none and for a resource never held.
    int GetResourceCount(const MetaResourceConfig* resource) const;
    Ref<IReward> GetRandomReward(RandomRewardConfig& randomReward);

    /// Adds, or takes away for a negative count, keeping the ledger balanced.
    void AddGold(int count, std::string_view source);
    void AddGems(int count, std::string_view source);
    /// True exactly when the value was taken. Too little opens the not-enough offer; a negative value is refused.
    bool SubstractGold(int value, std::string_view source);
    bool SubstractGems(int value, std::string_view source);
    /// A negative count takes away, never below 0.
    void AddResource(MetaResourceConfig* resource, int count, std::string_view source);
    /// True exactly when the count was taken. Too little opens the resource's offer; a negative count is refused.
    bool SubstractResource(MetaResourceConfig* resource, int count, std::string_view source);
    void ShowBuyResourceOffer(MetaResourceConfig& resource, int amount);

    /// Validates when asked, then adds each reward in order. None for no list or an empty one.
    Ref<ReceivedRewards> CollectRewards(const std::vector<Ref<IReward>>& rewards, std::string_view source,
                                        bool validate);
    /// None for no reward.
    Ref<ReceivedRewards> CollectRewards(const Ref<IReward>& reward, std::string_view source);
    /// Pays and grants up to amount times, unit by unit, until the price can no longer be paid.
    Ref<ReceivedRewards> BuyReward(IReward& reward, IPrice& price, int amount, std::string_view source);
    void BuyShopItem(ShopItemConfig& item, std::function<void(ReceivedRewards&)> onCompleted);
    void BuyShopItemForAds(ShopItemConfig& item, std::function<void(ReceivedRewards&)> onCompleted);
    Ref<ReceivedRewards> CompleteShopItemPurchase(ShopItemConfig& item, PriceConsumeType consumeType);
    /// None unless reward is one of the chest's own rewards and the chests could be paid, from this wallet.
    Ref<ReceivedRewards> OpenMythicChest(MetaResourceMythicChestConfig& chest, const Ref<IReward>& reward);
    Ref<ReceivedRewards> OpenMythicChests(MetaResourceMythicChestConfig& chest, const Ref<IReward>& reward, int count);

    /// Each resource that is shown in the inventory and held, as an item; built anew at every call.
    std::vector<Ref<ResourceEquipmentItem>> AsItemsForInventory() const;
    std::vector<Ref<ResourceEquipmentItem>> AsItemsForPets() const;
    std::vector<Ref<ResourceEquipmentItem>> AsItemsForHeroes() const;

    bool IsValidGoldConsumption() const;
    bool IsValidGemsConsumption() const;
    /// The id of the first resource whose ledger disagrees with its balance, or empty.
    std::string GetResourceExcess() const;
    bool IsCheater() const;
    /// The wallet's values of the profile's analytics data.
    void FillAnalyticsData(engine::OrderedMap<std::string, Json>& data) const;

    void Load() override;

private:
    void InitRecResources();
    std::vector<Ref<ResourceEquipmentItem>> HeldItems(const std::vector<Ref<MetaResourceConfig>>& resources,
                                                      bool onlyShownInInventory) const;
    void ShowNotEnoughOffer(const Ref<IReward>& missing, bool gold);
    bool IsChestReward(const MetaResourceMythicChestConfig& chest, const Ref<IReward>& reward) const;
    bool IsFirstPurchaseOf(const ShopItemConfig& item) const;
    int TrackedAmount(const std::vector<Ref<MetaResourceConfig>>& resources) const;
};

}

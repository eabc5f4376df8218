#pragma once

#include "engine/object/OrderedMap.h"
#include "meta/profile/ProfileComponentBase.h"
#include "meta/special_packs/SpecialPackOfferProvider.h"
#include "meta/special_packs/SpecialPacksConfig.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace game {

class ReceivedRewards;

/// The special packs: time-limited real-money packs in categories, each running at most one pack at a time. A
/// trigger starts the first free category that has a qualifying pack, drawn at random; buying or running out ends it,
/// and a pause may follow. A running category also gives a daily reward, and once a day the popup opens by itself on
/// the category shown longest ago.
class SpecialPacksComponent final : public ProfileComponentWithModel<SpecialPacksComponent, SpecialPacksConfig> {
public:
    using TryActivateType = game::TryActivateType;

    /// Saved under "SpecialPacks".
    class Model final : public ProfileComponentWithData::IData {
    public:
        /// One record per configured category, in the same order.
        struct CategoryData {
            std::string PackId;  ///< Empty: not running.
            int32_t EndTimestamp = 0;
            int32_t LockedTimestamp = 0;
            int32_t LastAutoShowTimestamp = 0;
            int32_t DailyRewardDay = 0;
        };

        /// Pack id to the unix time before which it may not start; -1: never again. Saved as the two lists below.
        OrderedMap<std::string, int32_t> PackLockedTimestamp;
        std::vector<CategoryData> Categories;
        int32_t LastPopupAutoShowDay = 0;
        std::vector<std::string> PackLockedTimestampKeys;
        std::vector<int32_t> PackLockedTimestampValues;

        void BeforeWrite();
        void AfterRead();
    };

    /// The category and pack that a trigger would start: (-1, "") for none.
    using CategoryToActivate = std::pair<int, std::string>;

    void Load() override;
    std::vector<Ref<IPurchaseProduct>> GetPurchaseProducts() override;

    bool TryActivateCategory(TryActivateType type);
    CategoryToActivate FindCategoryToActivate(TryActivateType type);
    bool CanActivateCategory(int index, TryActivateType type) const;
    /// May drop the pack's lock once its time has passed.
    bool CanActivatePack(const SpecialPackOfferProvider& provider);
    void ActivateCategory(int index, const std::string& packId);
    /// Ends a running category whose time is up, unless the popup is open.
    void CheckCategoryExpired(int index);
    bool IsCategoryActive(int index);
    bool HasActiveCategories();
    std::vector<int> GetActiveCategories();
    /// The provider of the running pack; none when the category runs none.
    Ref<SpecialPackOfferProvider> GetCategoryPack(int index) const;
    int32_t GetCategoryRemainTime(int index) const;
    int32_t GetCategoryEndTimestamp(int index) const;
    /// Ends the category as bought, pauses it by the rule that holds now and grants the pack.
    Ref<ReceivedRewards> PurchaseCategory(int index);
    /// None when no provider has that pack id.
    Ref<ReceivedRewards> CompleteUnhandledPurchase(const std::string& packId);
    Ref<ReceivedRewards> CollectPackRewards(const SpecialPackOfferProvider& provider);

    bool HasDailyRewardsToCollect();
    bool CanCollectDailyReward(int index);
    /// Stores today and grants the daily reward; it checks nothing itself.
    Ref<ReceivedRewards> CollectDailyReward(int index);

    bool CanAutoShowPopup();
    /// The active category shown automatically longest ago; -1 when none is active.
    int GetAutoShowPreferredCategory();
    void MarkAutoShown(int index);
    /// The first with a daily reward to collect, else the last one seen, else the first active one.
    int GetPreferredCategory();

    void OnPopupOpened() { _isPopupVisible = true; }
    void OnPopupClosed() { _isPopupVisible = false; }
    void OnCategorySelected(int index) { _lastSeenCategoryIndex = index; }
    bool IsPopupVisible() const { return _isPopupVisible; }
    int LastSeenCategoryIndex() const { return _lastSeenCategoryIndex; }
    const std::map<std::string, Ref<SpecialPackOfferProvider>>& PacksById() const { return _packsById; }
    /// The providers of each pack configuration, by its asset name.
    const std::map<std::string, std::vector<Ref<SpecialPackOfferProvider>>>& PacksByConfig() const {
        return _packsByConfig;
    }

private:
    void InitializeCache();
    void InitializePackCache(const Ref<SpecialPackOfferConfig>& config);
    void InitializeData();
    /// A new provider for each pack that the configuration yields; none for the plain kind.
    static std::vector<Ref<SpecialPackOfferProvider>> MakeProviders(const Ref<SpecialPackOfferConfig>& config);
    std::vector<Ref<SpecialPackOfferProvider>> CandidatesOf(int index);
    Model::CategoryData* Record(int index);
    const Model::CategoryData* Record(int index) const;

    std::map<std::string, Ref<SpecialPackOfferProvider>> _packsById;
    std::map<std::string, std::vector<Ref<SpecialPackOfferProvider>>> _packsByConfig;
    bool _isPopupVisible = false;
    int _lastSeenCategoryIndex = 0;
};

}

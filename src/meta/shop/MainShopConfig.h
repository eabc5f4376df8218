#pragma once

#include "engine/reflect/Asset.h"
#include "engine/scene/SceneObject.h"
#include "meta/shop/CategoryType.h"

#include <vector>

namespace game {

class IPurchaseProduct;
class IQuestCondition;
class MainShopCategoryUI;
class ShopItemConfig;

/// The main shop: its categories in display order and the two badge questions of the shop tab. Asking a category
/// whether it can be shown may start an offer, so the categories are asked in list order and nothing is cached.
class MainShopConfig final : public Asset {
public:
    /// One block of the main shop.
    class ICategory : public virtual Object {
    public:
        virtual CategoryType Type() const = 0;
        virtual bool CanShow() = 0;
        /// The block template; none: no block.
        virtual Handle<MainShopCategoryUI> CategoryUI() = 0;
        virtual std::vector<Ref<ShopItemConfig>> GetItems() = 0;
        /// The items that take part in the badges.
        virtual std::vector<Ref<ShopItemConfig>> GetItemsForNotifications() { return GetItems(); }
        /// The real-money products by which an interrupted purchase is found again.
        virtual std::vector<Ref<IPurchaseProduct>> GetPurchaseProducts() { return {}; }
    };

    class Category;
    class DailyCategory;
    class FeatureCategory;
    class FirstPurchase;
    class Offer;
    class PackOffer;
    class PetOffer;
    class TripleOffer;

    Ref<IQuestCondition> AdsNotificationUnlocked;  ///< Optional: absent counts as met.
    std::vector<Ref<ICategory>> Categories;

    /// The general badge: some shown category has an item whose price wants a badge and can be paid.
    bool NeedShowNotification() const;
    /// The ads badge: some shown category has an item that can be taken for an ad now.
    bool NeedShowAdsNotification() const;

    static bool NeedShowNotificationForCategory(ICategory& category);
    static bool NeedShowAdsNotificationForCategory(ICategory& category);
    static bool CanShowNotificationForPrice(const ShopItemConfig& item);
    static bool CanBuyForAds(const ShopItemConfig& item);
    /// Whether a rewarded ad can be shown now, without a message.
    static bool RewardedAdReady();

private:
    /// The category is shown and one of its items for the badges passes the test.
    static bool AnyItemForNotifications(ICategory& category, bool (*test)(const ShopItemConfig&));
};

/// A plain list of items, shown while its condition is met.
class MainShopConfig::Category : public MainShopConfig::ICategory {
public:
    game::CategoryType CategoryType = game::CategoryType::None;
    Handle<MainShopCategoryUI> CategoryUIPrefab;  ///< "CategoryUI" in content.
    std::vector<Ref<ShopItemConfig>> Items;
    Ref<IQuestCondition> Condition;  ///< Optional.

    game::CategoryType Type() const override { return CategoryType; }
    bool CanShow() override;
    Handle<MainShopCategoryUI> CategoryUI() override { return CategoryUIPrefab; }
    std::vector<Ref<ShopItemConfig>> GetItems() override { return Items; }
    std::vector<Ref<IPurchaseProduct>> GetPurchaseProducts() override;
};

/// The daily chain: its items open one after another, so only the items up to the first one not bought, that one and
/// the bought ones after it take part in the badges.
class MainShopConfig::DailyCategory final : public MainShopConfig::Category {
public:
    std::vector<Ref<ShopItemConfig>> GetItemsForNotifications() override;
};

}

namespace game {

/// A block of the main shop whose content comes from a feature rather than from a list: only its template is
/// configured, and it belongs to no category type.
class MainShopConfig::FeatureCategory : public MainShopConfig::ICategory {
public:
    Handle<MainShopCategoryUI> CategoryUIPrefab;  ///< "CategoryUI" in content.

    game::CategoryType Type() const override { return game::CategoryType::None; }
    Handle<MainShopCategoryUI> CategoryUI() override { return CategoryUIPrefab; }
};

/// The block of the main shop's one-time offers, shown while one of them can be shown; asking opens the offers whose
/// condition holds.
class MainShopConfig::Offer final : public MainShopConfig::FeatureCategory {
public:
    Ref<IQuestCondition> Condition;  ///< Optional.

    bool CanShow() override;
    /// None while no offer can be shown.
    Handle<MainShopCategoryUI> CategoryUI() override;
    std::vector<Ref<ShopItemConfig>> GetItems() override;
};

/// The block of the first-purchase offer, shown while the offer runs or waits to be claimed; asking may start it.
class MainShopConfig::FirstPurchase final : public MainShopConfig::FeatureCategory {
public:
    bool CanShow() override;
    /// None: the block shows the offer's rewards itself.
    std::vector<Ref<ShopItemConfig>> GetItems() override { return {}; }
};

/// The block of the pack offer that runs at a placement, with the items of its group.
class MainShopConfig::PackOffer final : public MainShopConfig::FeatureCategory {
public:
    int32_t PlacementIndex = 0;
    bool PlacementIndexMatch = false;

    /// Lets the placement draw an offer when its time is up.
    bool CanShow() override;
    std::vector<Ref<ShopItemConfig>> GetItems() override;
};

/// The block of the running pet offer; asking lets the pet offer draw one when its time is up.
class MainShopConfig::PetOffer final : public MainShopConfig::FeatureCategory {
public:
    bool CanShow() override;
    /// One entry: the running offer, empty when none runs.
    std::vector<Ref<ShopItemConfig>> GetItems() override;
};

/// The block of the running triple offer; asking lets the triple offer draw one when its time is up.
class MainShopConfig::TripleOffer final : public MainShopConfig::FeatureCategory {
public:
    bool CanShow() override;
    /// One entry: the running offer, empty when none runs.
    std::vector<Ref<ShopItemConfig>> GetItems() override;
};

}

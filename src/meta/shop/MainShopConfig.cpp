/*
 * Decides which blocks of the main shop can be shown, which items they hold and whether the shop
 * tab wants a badge. For a badge the categories are asked in order: CanShow comes first and may
 * start an offer through the current profile, and only then are the items read and tested. Feature
 * categories store no items; those that have some ask the profile's components or the offers
 * configuration on each call, so answers can differ between calls.
 */
#include "meta/shop/MainShopConfig.h"

#include "engine/reflect/Describe.h"
#include "meta/ads/Ads.h"
#include "meta/payments/IPurchaseProduct.h"
#include "meta/payments/PurchaseComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/quests/IQuestCondition.h"
#include "meta/shop/MainShopCategoryUI.h"
#include "meta/shop/OffersComponent.h"
#include "meta/shop/ShopItemConfig.h"
#include "meta/shop/ShopOfferConfig.h"
#include "meta/shop/ShopPackOfferComponent.h"
#include "meta/shop/ShopPackOfferConfig.h"
#include "meta/shop/ShopPetOfferComponent.h"
#include "meta/shop/ShopTripleOfferComponent.h"

namespace game {

DESCRIBE(MainShopConfig, Asset) {
    FIELD(AdsNotificationUnlocked).Optional();
    FIELD(Categories);
}

DESCRIBE(MainShopConfig::ICategory) {}

DESCRIBE(MainShopConfig::Category, MainShopConfig::ICategory) {
    FIELD(CategoryType);
    // Content calls this field "CategoryUI", a name that in the code belongs to the method.
    FIELD_AS("CategoryUI", CategoryUIPrefab);
    FIELD(Items);
    FIELD(Condition).Optional();
}

DESCRIBE(MainShopConfig::DailyCategory, MainShopConfig::Category) {}

DESCRIBE(MainShopConfig::FeatureCategory, MainShopConfig::ICategory) {
    FIELD_AS("CategoryUI", CategoryUIPrefab);
}

DESCRIBE(MainShopConfig::PackOffer, MainShopConfig::FeatureCategory) {
    FIELD(PlacementIndex);
    FIELD(PlacementIndexMatch);
}

DESCRIBE(MainShopConfig::PetOffer, MainShopConfig::FeatureCategory) {}

DESCRIBE(MainShopConfig::TripleOffer, MainShopConfig::FeatureCategory) {}

DESCRIBE(MainShopConfig::FirstPurchase, MainShopConfig::FeatureCategory) {}

DESCRIBE(MainShopConfig::Offer, MainShopConfig::FeatureCategory) {
    FIELD(Condition).Optional();
}

namespace {

/// A daily chain lets at most this many items not bought take part in the badges; the last of them ends the list.
constexpr int DailyNotBoughtLimit = 2;

}

// Stops at the first category that wants the badge, so later ones are not asked and start no offer
// through this call.
bool MainShopConfig::NeedShowNotification() const {
    for (const Ref<ICategory>& category : Categories) {
        if (category && NeedShowNotificationForCategory(*category)) {
            return true;
        }
    }
    return false;
}

bool MainShopConfig::NeedShowAdsNotification() const {
    // Tested before the loop, so while the condition is not met no category is asked and no offer
    // starts from here.
    if (!QuestConditionChecker::IsMetSafe(AdsNotificationUnlocked.Get())) {
        return false;
    }
    for (const Ref<ICategory>& category : Categories) {
        if (category && NeedShowAdsNotificationForCategory(*category)) {
            return true;
        }
    }
    return false;
}

bool MainShopConfig::NeedShowNotificationForCategory(ICategory& category) {
    return AnyItemForNotifications(category, &CanShowNotificationForPrice);
}

bool MainShopConfig::NeedShowAdsNotificationForCategory(ICategory& category) {
    return AnyItemForNotifications(category, &CanBuyForAds);
}

bool MainShopConfig::AnyItemForNotifications(ICategory& category, bool (*test)(const ShopItemConfig&)) {
    // Must come before the items are read: CanShow may start the very offer that the item list
    // then reports.
    if (!category.CanShow()) {
        return false;
    }
    for (const Ref<ShopItemConfig>& item : category.GetItemsForNotifications()) {
        // Entries can be empty, for instance when a pet or triple offer is not running, so each is
        // checked before the test.
        if (item && test(*item)) {
            return true;
        }
    }
    return false;
}

bool MainShopConfig::CanShowNotificationForPrice(const ShopItemConfig& item) {
    // An item without a price never raises the badge, and a price that wants no badge is not asked
    // whether it can be paid.
    return item.Price && item.Price->CanShowNotification() && item.Price->CanBuy();
}

bool MainShopConfig::CanBuyForAds(const ShopItemConfig& item) {
    // The item is asked first, so ad readiness is queried only for items that can be taken for an
    // ad.
    return item.CanBuyForAds() && RewardedAdReady();
}

bool MainShopConfig::RewardedAdReady() {
    return Ads::CanShowAds(false);
}

bool MainShopConfig::Category::CanShow() {
    return QuestConditionChecker::IsMetSafe(Condition.Get());
}

// The condition is not consulted: a hidden category still lists its products, so an interrupted
// purchase can be found after the block has gone.
std::vector<Ref<IPurchaseProduct>> MainShopConfig::Category::GetPurchaseProducts() {
    std::vector<Ref<IPurchaseProduct>> products;
    for (const Ref<ShopItemConfig>& item : Items) {
        if (item) {
            products.push_back(item);
        }
    }
    return products;
}

std::vector<Ref<ShopItemConfig>> MainShopConfig::DailyCategory::GetItemsForNotifications() {
    std::vector<Ref<ShopItemConfig>> items;
    int notBought = 0;
    for (const Ref<ShopItemConfig>& item : Items) {
        if (item && !item->IsBought()) {
            ++notBought;
            // The break comes before the push, so the second item not bought is left out. For
            // bought, not bought, bought, not bought, the count reaches 2 at the fourth item and
            // the first three are answered.
            if (notBought >= DailyNotBoughtLimit) {
                break;
            }
        }
        items.push_back(item);
    }
    return items;
}

bool MainShopConfig::Offer::CanShow() {
    if (!QuestConditionChecker::IsMetSafe(Condition.Get())) {
        return false;
    }
    // Runs only once the block's own condition is met, and before GetItems, so offers opened here
    // count in this same answer.
    IGetCurrentPlayer::Profile()->Offers().TryActivateShopOffers();
    return !GetItems().empty();
}

// Reads the offers without opening any, so CanShow has to be asked first for newly due offers to
// count.
Handle<MainShopCategoryUI> MainShopConfig::Offer::CategoryUI() {
    return GetItems().empty() ? nullptr : CategoryUIPrefab;
}

std::vector<Ref<ShopItemConfig>> MainShopConfig::Offer::GetItems() {
    std::vector<Ref<ShopItemConfig>> items;
    const Ref<OffersConfig> offers = OffersConfig::Find();
    // Without an offers configuration the list is empty, which also hides the block and its
    // template.
    if (!offers) {
        return items;
    }
    for (const Ref<ShopOfferConfig>& offer : offers->ShopOffers) {
        if (offer && offer->CanShow()) {
            items.push_back(offer);
        }
    }
    return items;
}

bool MainShopConfig::FirstPurchase::CanShow() {
    PurchaseComponent& purchases = IGetCurrentPlayer::Profile()->Purchases();
    // The status is read after this call, so an offer that starts now is shown at once.
    purchases.TryActivateFirstPurchase();
    const PurchaseComponent::FirstPurchaseStatus status = purchases.FirstPurchase();
    return status == PurchaseComponent::FirstPurchaseStatus::Activated ||
           status == PurchaseComponent::FirstPurchaseStatus::Available;
}

bool MainShopConfig::PackOffer::CanShow() {
    ShopPackOfferComponent& packs = IGetCurrentPlayer::Profile()->ShopPackOffer();
    // Activation gets both placement settings, while the questions after it go by the index alone.
    packs.TryActivateOffer(PlacementIndex, PlacementIndexMatch);
    return packs.HasOfferToShow(PlacementIndex);
}

std::vector<Ref<ShopItemConfig>> MainShopConfig::PackOffer::GetItems() {
    const Ref<ShopPackOfferConfig> offer = IGetCurrentPlayer::Profile()->ShopPackOffer().GetActiveOffer(PlacementIndex);
    // The running offer itself comes first, even when it is empty. A group offer with three items
    // gives four entries; an empty offer fails the cast and leaves one empty entry.
    std::vector<Ref<ShopItemConfig>> items = {offer};
    if (const auto* group = dynamic_cast<const ShopPackOfferGroupConfig*>(offer.Get())) {
        for (const Ref<ShopPackOfferGroupItemConfig>& item : group->Offers) {
            items.push_back(item);
        }
    }
    return items;
}

bool MainShopConfig::PetOffer::CanShow() {
    ShopPetOfferComponent& pets = IGetCurrentPlayer::Profile()->ShopPetOffer();
    // Drawing comes before the question, so an offer drawn by this call already counts.
    pets.TryActivateOffer();
    return pets.HasOfferToShow();
}

std::vector<Ref<ShopItemConfig>> MainShopConfig::PetOffer::GetItems() {
    return {IGetCurrentPlayer::Profile()->ShopPetOffer().GetActiveOffer()};
}

bool MainShopConfig::TripleOffer::CanShow() {
    ShopTripleOfferComponent& triples = IGetCurrentPlayer::Profile()->ShopTripleOffer();
    triples.TryActivateOffer();
    return triples.HasOfferToShow();
}

std::vector<Ref<ShopItemConfig>> MainShopConfig::TripleOffer::GetItems() {
    // The list has one entry even when no offer runs, so callers must test the entry rather than
    // the size.
    return {IGetCurrentPlayer::Profile()->ShopTripleOffer().GetActiveOffer()};
}

}

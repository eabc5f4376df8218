#pragma once

#include "core/assets/RootRefConfigAsset.h"
#include "meta/payments/ConfigAssetWithInApp.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/shop/IPrice.h"

namespace game {

class HeroConfig;
class IReward;

/// The base of everything a shop sells: a price, an optional allowance to buy it for ads with a daily limit and a
/// cooldown, analytics overrides and the flags that shape the grant. It is itself a real-money product, sold under its
/// asset name. The wallet drives a purchase (ResourcesComponent::BuyShopItem) and calls back into the item. Its state
/// is a few integers in the current profile's preferences, keyed by the asset name.
class ShopItemConfig : public ConfigAssetWithInApp, public IGetCurrentPlayer {
public:
    /// How many ads purchases a day and how long between two.
    class IAdsPurchaseBehaviour : public virtual Object {
    public:
        virtual int32_t BuyCount() const = 0;
        /// Seconds.
        virtual int32_t BuyTimeout() const = 0;
    };

    class PurchaseByAds;
    class IInAppPrice;
    class InAppPayload;
    class GuidPayload;
    class IdPayload;
    class HeroCopiesPayload;
    class InAppTier;
    class InAppTierMultiplyer;

    std::string CustomAnalyticsEventName;  ///< Sent when bought for an ad; none when empty.
    std::string CustomAnalyticsId;         ///< Its "Id"; the asset name when empty.
    std::string CustomAnalyticsSource;     ///< The grant's source; see Source.
    Ref<IShopItemPrice> Price;             ///< Optional: without one the card hides its buy button.
    Ref<IAdsPurchaseBehaviour> ByAds;      ///< Optional.
    int32_t AchievementBuyCount = 1;       ///< The weight of a purchase for achievements.
    bool DoubleFirstPurchase = false;      ///< Granted twice on its first real-money purchase.

    /// Grants a real-money purchase that no screen waited for, and shows what it gave.
    void CompleteUnhandledPurchase(const Purchaser::Purchase& purchase) override;
    virtual bool IsBought() const;
    /// The shop card of its own; none: the category's.
    virtual Handle<SceneObject> GetCustomItemUI() const { return nullptr; }
    /// Seconds until it can be bought for an ad again.
    virtual int32_t GetBuyCooldown() const;
    virtual Ref<IReward> GetReward() = 0;
    /// The item's part of completing a purchase: for ads, the analytics event and the daily counter.
    virtual void CompletePurchase(PriceConsumeType consumeType);
    /// Whether it may be shown and sold.
    virtual bool IsValid() const { return true; }

    int32_t BuyForAdsCount() const;
    bool CanBuyForAds() const;
    /// Sold only for ads: its price is a FreePrice with both flags off.
    bool ForceBuyForAds() const;
    /// CustomAnalyticsSource, else "Purchase" for a real-money price, else the item's Id.
    std::string Source() const;
    std::string KeyAds() const;
    std::string KeyAdsTimeout() const;
    /// (day, count) of today's ads purchases; (-1, -1) before the first.
    std::pair<int32_t, int32_t> GetDayAndCount() const;
    bool IsBuyForAdsAvailable() const;
    void IncrementAdsBuyCountAndDays(bool setTimeout) const;
};

class ShopItemConfig::PurchaseByAds final : public ShopItemConfig::IAdsPurchaseBehaviour {
public:
    int32_t BuyForAdsCountReal = 0;
    bool OverrideAdsSkipCount = false;
    int32_t BuyForAdsCountSkip = 0;  ///< The limit for a player who skips ads, with the override.
    int32_t BuyForAdsTimeout = 0;    ///< Seconds.

    int32_t BuyCount() const override;
    int32_t BuyTimeout() const override { return BuyForAdsTimeout; }
};

/// The text sent with a real-money purchase, by which its completion is recognised.
class ShopItemConfig::InAppPayload : public virtual Object {
public:
    virtual bool Validate() const { return true; }
    virtual std::string Payload() const { return {}; }
    virtual void FixGuid() {}
};

class ShopItemConfig::GuidPayload final : public ShopItemConfig::InAppPayload {
public:
    std::string Guid;  ///< A fresh GUID until content gives one.

    GuidPayload();

    std::string Payload() const override { return Guid; }
    void FixGuid() override;
};

class ShopItemConfig::IdPayload final : public ShopItemConfig::InAppPayload {
public:
    std::string Id;  ///< A fresh GUID until content or a caller names it.

    IdPayload();

    std::string Payload() const override { return Id; }
    void FixGuid() override;
};

/// Sells a number of copies of one hero, or of some hero of a rarity: "HeroCopies:Epic:Hero:5".
class ShopItemConfig::HeroCopiesPayload final : public ShopItemConfig::InAppPayload {
public:
    static constexpr const char* Prefix = "HeroCopies";
    static constexpr char Separator = ':';

    game::Rarity Rarity = game::Rarity::Epic;
    std::string Hero;  ///< A hero's asset name; empty: any of the rarity.
    int32_t Amount = 0;

    bool Validate() const override { return false; }
    std::string Payload() const override;
    /// The same rarity for exactly this hero and amount.
    Ref<HeroCopiesPayload> ForHero(const std::string& heroAssetName, int32_t amount) const;
    /// Reads a purchase's payload of this rarity: whether it parses, and the hero of the game's list and the amount.
    bool TryGetHeroCopies(const std::string& payload, Ref<HeroConfig>& hero, int32_t& amount) const;
};

/// A real-money price.
class ShopItemConfig::IInAppPrice : public virtual Object {
public:
    virtual const Ref<InAppPayload>& Payload() const = 0;
    virtual void SetPayload(Ref<InAppPayload> payload) = 0;
    /// The price of count of these, at the nearest catalogue tier.
    virtual Ref<InAppTier> ForCount(int32_t count, Ref<InAppPayload> payload) const = 0;
};

/// A price tier bought through the purchase door; it sells the asset that Root names.
class ShopItemConfig::InAppTier final : public IShopItemPrice, public ShopItemConfig::IInAppPrice {
public:
    int32_t Tier = 1;
    Ref<InAppPayload> PayloadObject;  ///< "Payload" in content; optional.
    RootRefConfigAsset Root;

    static Ref<InAppTier> Create(int32_t tier, Ref<InAppPayload> payload, RootRefConfigAsset root);

    int32_t GetTier() const { return Tier; }
    Ref<Sprite> Icon() const override { return nullptr; }
    /// The door's price text, in the web-shop currency when the player can pay that way.
    std::string AmountText() const override;
    /// Reports InApp when a purchase came back, else None; the caller's grant inside the report is final.
    void Consume(const std::string& source, Completion completion) override;
    bool CanBuy() const override { return true; }
    bool CanShowNotification() const override { return false; }
    game::PriceConsumeType PriceConsumeType() const override { return game::PriceConsumeType::InApp; }
    const Ref<InAppPayload>& Payload() const override { return PayloadObject; }
    void SetPayload(Ref<InAppPayload> payload) override { PayloadObject = std::move(payload); }
    Ref<InAppTier> ForCount(int32_t count, Ref<InAppPayload> payload) const override;

    /// The tier sells something: it is not 0.
    void CheckContent() const;
};

/// A nominal price turned into the nearest tier each time it is used.
class ShopItemConfig::InAppTierMultiplyer final : public IShopItemPrice, public ShopItemConfig::IInAppPrice {
public:
    float Price = 0.3f;
    Ref<InAppPayload> PayloadObject;  ///< "Payload" in content; optional.
    RootRefConfigAsset Root;

    Ref<Sprite> Icon() const override { return nullptr; }
    std::string AmountText() const override;
    void Consume(const std::string& source, Completion completion) override;
    bool CanBuy() const override { return true; }
    bool CanShowNotification() const override { return false; }
    game::PriceConsumeType PriceConsumeType() const override { return game::PriceConsumeType::InApp; }
    const Ref<InAppPayload>& Payload() const override { return PayloadObject; }
    void SetPayload(Ref<InAppPayload> payload) override { PayloadObject = std::move(payload); }
    Ref<InAppTier> ForCount(int32_t count, Ref<InAppPayload> payload) const override;

private:
    Ref<InAppTier> AsTier() const;
};

}

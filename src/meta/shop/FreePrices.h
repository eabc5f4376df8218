#pragma once

#include "meta/shop/IPrice.h"
#include "meta/shop/IUniqueKeyOwner.h"

// Prices that cost nothing, or an ad, at most once a day. The day of the last use is one integer under Key in the
// current profile's preferences: the day key, -1 while never used. A price is free again once that key is below
// today's.

namespace game {

/// The face that every free price shares: a localised "free" text and no icon.
class FreePriceBase : public IPrice, public IShopItemPrice {
public:
    std::string CustomAmountText;  ///< A text key; empty: "common.free".

    std::string AmountUI() const override;
    std::string AmountText() const override;
    Ref<Sprite> Icon() const override { return nullptr; }

protected:
    std::string FreeText() const;
};

/// Free once a day.
class FreeDailyPriceNew final : public FreePriceBase, public IUniqueKeyOwner {
public:
    std::string Key;  ///< A fresh GUID until content gives one.

    FreeDailyPriceNew();

    bool CanBuy() const override;
    bool IsFree() const override { return true; }
    bool ShowNotification() const override { return CanBuy(); }
    bool CanShowNotification() const override { return CanBuy(); }
    bool ShowAdsNotification() const override { return false; }
    bool Consume(const std::string& source) override;
    /// Not called back while today's use is gone.
    void Consume(const std::string& source, Completion completion) override;
    game::PriceConsumeType PriceConsumeType() const override { return game::PriceConsumeType::Free; }
    std::string UniqueKey() const override { return Key; }
    void FixKey() override;
};

/// Free once a day, and otherwise its inner price in every respect.
class FreeDailyPrice final : public FreePriceBase, public IUniqueKeyOwner {
public:
    Ref<IShopItemPrice> Price;
    std::string Key;  ///< A fresh GUID until content gives one.

    FreeDailyPrice();

    bool IsFree() const override;
    bool CanBuy() const override;
    std::string AmountUI() const override;
    std::string AmountText() const override;
    Ref<Sprite> Icon() const override;
    Ref<Sprite> IconBack() const override;
    std::string Caption() const override;
    std::string Description() const override;
    game::Rarity RarityUI() const override;
    bool ShowNotification() const override;
    bool CanShowNotification() const override;
    bool ShowAdsNotification() const override;
    bool Consume(const std::string& source) override;
    void Consume(const std::string& source, Completion completion) override;
    game::PriceConsumeType PriceConsumeType() const override;
    std::string UniqueKey() const override { return Key; }
    void FixKey() override;

private:
    bool IsFreeToday() const;
    /// The inner price's general face; none when it has none.
    IPrice* InnerPrice() const;
};

/// Free, or with both flags off the mark of an item sold only for ads.
class FreePrice final : public FreePriceBase {
public:
    bool CanConsume = true;
    bool CanBuyFlag = true;  ///< "CanBuy" in content.

    bool CanBuy() const override { return CanBuyFlag; }
    bool IsFree() const override { return CanBuyFlag && CanConsume; }
    bool ShowNotification() const override { return IsFree(); }
    bool CanShowNotification() const override { return IsFree(); }
    bool ShowAdsNotification() const override { return false; }
    bool Consume(const std::string& source) override;
    void Consume(const std::string& source, Completion completion) override;
    game::PriceConsumeType PriceConsumeType() const override { return game::PriceConsumeType::Free; }
};

/// Free once a day, then for watching a rewarded ad.
class ByAdsPrice final : public FreePriceBase, public IUniqueKeyOwner {
public:
    std::string Key;  ///< A fresh GUID until content gives one.

    ByAdsPrice();

    bool CanBuy() const override;
    bool IsFree() const override { return CanBuy(); }
    Ref<Sprite> Icon() const override;
    bool ShowNotification() const override { return false; }
    bool CanShowNotification() const override { return false; }
    bool ShowAdsNotification() const override { return true; }
    bool Consume(const std::string& source) override;
    void Consume(const std::string& source, Completion completion) override;
    game::PriceConsumeType PriceConsumeType() const override { return game::PriceConsumeType::ByAds; }
    std::string UniqueKey() const override { return Key; }
    void FixKey() override;
};

/// Once-a-day state under a key of the current profile's integer preferences.
namespace DailyUse {

/// The stored day key is below today's.
bool IsAvailable(const std::string& key);
void MarkToday(const std::string& key);

}

}

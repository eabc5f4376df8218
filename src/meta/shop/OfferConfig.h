#pragma once

#include "engine/scene/SceneObject.h"
#include "meta/payments/ConfigAssetWithInApp.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/rewards/IReward.h"
#include "meta/shop/OffersComponent.h"
#include "meta/shop/ShopItemConfig.h"

namespace game {

class IQuestCondition;

/// A timed offer: it starts when its condition holds and its restart rule allows, sells one or several purchases, may
/// give a free reward once a day while it is stored and a bonus once everything is bought, and ends after its time.
class OfferConfig final : public ConfigAssetWithInApp, public IGetCurrentPlayer {
public:
    /// One thing the offer sells.
    class Purchase final : public Object {
    public:
        Ref<IShopItemPrice> Price;
        RewardList Rewards;
        int32_t Discount = 0;           ///< Shown as a bonus percent.
        int32_t PreviousPriceTier = 0;  ///< The former price shown beside it; 0: none.

        /// The payload text of a real-money price, else "Undefined".
        std::string Name();
    };

    /// Extra rewards once every purchase is bought.
    struct BonusData {
        RewardList Rewards;      ///< Empty: no bonus.
        std::string BeforeText;  ///< A text key formatted with the number of purchases.
        std::string AfterText;   ///< A text key.
    };

    /// The payload of purchase Index: its text is the index.
    class InAppPayload final : public ShopItemConfig::InAppPayload {
    public:
        int32_t Index = 0;

        std::string Payload() const override { return std::to_string(Index); }
    };

    class IDuration;
    class ByHours;
    class StartEndDate;

    std::string Group;  ///< Offers of one non-empty group exclude each other.
    std::string Caption;
    std::string Description;
    Ref<IQuestCondition> Condition;  ///< Optional.
    Ref<IDuration> Duration;
    Ref<Sprite> Icon;              ///< Optional: the first reward's icon.
    Handle<SceneObject> CustomUI;  ///< Optional: the popup that shows it.
    Ref<IReward> DailyReward;      ///< Optional.
    std::vector<Ref<Purchase>> Purchases;
    BonusData Bonus;

    /// Grants a real-money purchase that no screen waited for, and shows it.
    void CompleteUnhandledPurchase(const Purchaser::Purchase& purchase) override;
    /// The purchase whose payload the text is; 0 when none is.
    int32_t GetPurchaseIndex(const std::string& payload) const;
    /// Gives every real-money purchase the payload of its index; what it changes is logged.
    void ValidatePayloads();
    void CheckContent() const;
};

/// When an offer ends and when it may start again.
class OfferConfig::IDuration : public virtual Object {
public:
    virtual int32_t GetEndTimestamp(int32_t now) const = 0;
    virtual bool CanRestart(const OffersComponent::Offer& offer, int32_t now) const = 0;
    /// Every purchase was bought.
    virtual void CompletePurchase(OffersComponent::Offer& offer) const {}
};

/// Runs for some hours and may start again some hours after its end.
class OfferConfig::ByHours final : public OfferConfig::IDuration {
public:
    int32_t Hours = 24;
    int32_t RestartIntevalHours = 0;

    int32_t GetEndTimestamp(int32_t now) const override { return now + Hours * 3600; }
    bool CanRestart(const OffersComponent::Offer& offer, int32_t now) const override;
    /// The offer ends now.
    void CompletePurchase(OffersComponent::Offer& offer) const override;
};

/// Runs until a date; starts again only once the configuration carries another end date.
class OfferConfig::StartEndDate final : public OfferConfig::IDuration {
public:
    int32_t StartDate = 0;  ///< Unix seconds; informative.
    int32_t EndDate = 0;    ///< Unix seconds.

    int32_t GetEndTimestamp(int32_t) const override { return EndDate; }
    bool CanRestart(const OffersComponent::Offer& offer, int32_t now) const override;
};

}

#pragma once

#include "meta/menu/IIconUIData.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/shop/PriceConsumeType.h"

#include <functional>
#include <string>

// The two faces of every price. IPrice is shown with an icon and paid at once; IShopItemPrice is shown on a shop card
// and paid asynchronously, reporting how it was paid. Both act on the current player's profile.

namespace game {

/// Paid at once, answering success.
class IPrice : public IIconUIData, public IGetCurrentPlayer {
public:
    Ref<Sprite> IconUI() const override { return Icon(); }
    Ref<Sprite> IconBackUI() const override { return IconBack(); }
    game::Rarity RarityUI() const override { return game::Rarity::None; }
    std::string CaptionUI() const override { return Caption(); }
    std::string DescriptionUI() const override { return Description(); }
    std::string AmountUI() const override { return {}; }

    /// The text keyed by the price class's own name.
    virtual std::string Caption() const;
    /// The text keyed by the class name and "Description".
    virtual std::string Description() const;
    virtual Ref<Sprite> Icon() const = 0;
    virtual Ref<Sprite> IconBack() const { return nullptr; }
    /// Whether the price may raise a badge.
    virtual bool ShowNotification() const { return true; }
    virtual bool ShowAdsNotification() const { return false; }
    virtual bool CanBuy() const = 0;
    /// Pays now; source names the grant for the wallet's ledger.
    virtual bool Consume(const std::string& source) = 0;
    virtual game::PriceConsumeType PriceConsumeType() const = 0;
};

/// Shown on a shop card and paid asynchronously.
class IShopItemPrice : public virtual Object {
public:
    /// Receives how the price was paid; None when it was not.
    using Completion = std::function<void(game::PriceConsumeType)>;

    virtual Ref<Sprite> Icon() const = 0;
    /// The text on the shop card.
    virtual std::string AmountText() const = 0;
    /// The completion may be empty: the price is then paid without a report.
    virtual void Consume(const std::string& source, Completion completion) = 0;
    virtual bool CanBuy() const = 0;
    virtual bool IsFree() const { return false; }
    virtual bool CanShowNotification() const { return true; }
    virtual bool ShowAdsNotification() const { return false; }
    virtual game::PriceConsumeType PriceConsumeType() const = 0;
};

/// Tells how much of the priced thing the player holds.
class IPriceWithPlayerAmount {
public:
    virtual ~IPriceWithPlayerAmount() = default;
    /// The short number text.
    virtual std::string PlayerAmountString() const = 0;
};

/// A price whose amount callers scale, always on a Copy.
class IPriceWithAmount : public IPrice {
public:
    virtual int Amount() const = 0;
    virtual void SetAmount(int amount) = 0;
    /// A shallow copy of the price object.
    virtual Ref<IPriceWithAmount> Copy() const = 0;
};

}

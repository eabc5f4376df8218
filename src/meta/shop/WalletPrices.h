#pragma once

#include "meta/shop/IPrice.h"

// Prices paid from the wallet: gold, gems and meta resources. A shortfall opens the wallet's own not-enough offer;
// the price only answers false or reports None.

namespace game {

class MetaResourceConfig;

/// Gold; not sold on shop cards.
class GoldPrice final : public IPriceWithAmount, public IPriceWithPlayerAmount {
public:
    int32_t Value = 0;  ///< "Amount" in content.

    std::string AmountUI() const override;
    std::string Caption() const override;
    std::string Description() const override;
    Ref<Sprite> Icon() const override;
    Ref<Sprite> IconBack() const override;
    bool CanBuy() const override;
    /// A badge only while the gold pays it.
    bool ShowNotification() const override { return CanBuy(); }
    bool Consume(const std::string& source) override;
    game::PriceConsumeType PriceConsumeType() const override { return game::PriceConsumeType::Gold; }
    int Amount() const override { return Value; }
    void SetAmount(int amount) override { Value = amount; }
    Ref<IPriceWithAmount> Copy() const override;
    std::string PlayerAmountString() const override;
};

class GemsPrice final : public IPriceWithAmount, public IPriceWithPlayerAmount, public IShopItemPrice {
public:
    int32_t Value = 0;  ///< "Amount" in content.

    std::string AmountUI() const override;
    std::string Caption() const override;
    std::string Description() const override;
    Ref<Sprite> Icon() const override;
    Ref<Sprite> IconBack() const override;
    bool ShowNotification() const override { return false; }
    bool CanShowNotification() const override { return false; }
    bool ShowAdsNotification() const override { return false; }
    bool CanBuy() const override;
    bool Consume(const std::string& source) override;
    void Consume(const std::string& source, Completion completion) override;
    /// The plain decimal amount.
    std::string AmountText() const override;
    game::PriceConsumeType PriceConsumeType() const override { return game::PriceConsumeType::Gems; }
    int Amount() const override { return Value; }
    void SetAmount(int amount) override { Value = amount; }
    Ref<IPriceWithAmount> Copy() const override;
    std::string PlayerAmountString() const override;
};

/// A meta resource, shown as "held/needed", in red while it cannot be paid.
class ResourcePrice final : public IPriceWithAmount, public IPriceWithPlayerAmount, public IShopItemPrice {
public:
    Ref<MetaResourceConfig> Config;
    int32_t Value = 0;  ///< "Amount" in content.

    std::string AmountUI() const override;
    game::Rarity RarityUI() const override;
    std::string Caption() const override;
    std::string Description() const override;
    Ref<Sprite> Icon() const override;
    Ref<Sprite> IconBack() const override;
    bool ShowNotification() const override { return CanBuy(); }
    bool CanShowNotification() const override { return CanBuy(); }
    bool ShowAdsNotification() const override { return false; }
    bool CanBuy() const override;
    bool Consume(const std::string& source) override;
    void Consume(const std::string& source, Completion completion) override;
    std::string AmountText() const override;
    game::PriceConsumeType PriceConsumeType() const override { return game::PriceConsumeType::Resource; }
    int Amount() const override { return Value; }
    void SetAmount(int amount) override { Value = amount; }
    Ref<IPriceWithAmount> Copy() const override;
    std::string PlayerAmountString() const override;

private:
    int32_t Held() const;
};

/// "{0}/{1}" of what is held and what is needed, the held part red while it falls short.
std::string HeldOfNeededText(int64_t held, int32_t needed);

}

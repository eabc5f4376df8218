#pragma once

#include "meta/heroes/HeroConfig.h"
#include "meta/shop/IPrice.h"

// Prices paid in copies of an owned equipment item, pet or hero. Copies never go below zero: a payment that falls
// short is refused and changes nothing. The priced thing is looked up anew at every use.

namespace game {

class EquipmentItemConfig;
class PetConfig;

/// The face that every copy price shares; a subclass names the priced thing and reaches its owned copies.
class CopyPriceBase : public IPriceWithAmount, public IPriceWithPlayerAmount, public IShopItemPrice {
public:
    int32_t Value = 0;  ///< "Amount" in content: the copies asked for.

    /// The copies of the priced thing that the player holds; 0 when there is none.
    virtual int32_t PlayerAmount() const = 0;

    std::string AmountUI() const override;
    std::string AmountText() const override;
    bool CanBuy() const override;
    bool ShowNotification() const override { return CanBuy(); }
    bool CanShowNotification() const override { return CanBuy(); }
    bool ShowAdsNotification() const override { return false; }
    bool Consume(const std::string& source) override;
    void Consume(const std::string& source, Completion completion) override;
    game::PriceConsumeType PriceConsumeType() const override { return game::PriceConsumeType::Resource; }
    int Amount() const override { return Value; }
    void SetAmount(int amount) override { Value = amount; }
    std::string PlayerAmountString() const override;
    int RequiredParts() const override { return Value; }

protected:
    /// Takes the copies from the first owned item of the priced thing; false when it cannot.
    virtual bool TakeCopies(int32_t count) = 0;
};

/// Copies of an equipment item.
class EquipItemPriceBase : public CopyPriceBase {
public:
    /// The priced item; none when there is none.
    virtual Ref<EquipmentItemConfig> GetConfig() const = 0;

    std::string Caption() const override;
    std::string Description() const override;
    Ref<Sprite> Icon() const override;
    Ref<Sprite> IconBack() const override;
    game::Rarity RarityUI() const override;
    int32_t PlayerAmount() const override;

protected:
    bool TakeCopies(int32_t count) override;
};

class EquipItemPrice final : public EquipItemPriceBase {
public:
    Ref<EquipmentItemConfig> Config;

    Ref<EquipmentItemConfig> GetConfig() const override { return Config; }
    Ref<IPriceWithAmount> Copy() const override;
};

/// Copies of the player's best item at its highest rank of a rarity; unpayable while the player owns none.
class EquipItemMaxRankExchangePrice final : public EquipItemPriceBase {
public:
    game::Rarity Rarity = game::Rarity::Common;

    Ref<EquipmentItemConfig> GetConfig() const override;
    Ref<IPriceWithAmount> Copy() const override;
};

class PetCopyPrice final : public CopyPriceBase {
public:
    Ref<PetConfig> Config;

    std::string Caption() const override;
    std::string Description() const override;
    Ref<Sprite> Icon() const override;
    Ref<Sprite> IconBack() const override;
    game::Rarity RarityUI() const override;
    int32_t PlayerAmount() const override;
    Ref<IPriceWithAmount> Copy() const override;

protected:
    bool TakeCopies(int32_t count) override;
};

/// Copies of a hero.
class HeroCopyPriceBase : public CopyPriceBase {
public:
    /// The priced hero; none when there is none.
    virtual Ref<HeroConfig> Hero() const = 0;

    std::string Caption() const override;
    std::string Description() const override;
    Ref<Sprite> Icon() const override;
    Ref<Sprite> IconBack() const override;
    game::Rarity RarityUI() const override;
    int32_t PlayerAmount() const override;

protected:
    bool TakeCopies(int32_t count) override;
};

class HeroCopyPrice final : public HeroCopyPriceBase {
public:
    Ref<HeroConfig> Config;

    Ref<HeroConfig> Hero() const override { return Config; }
    Ref<IPriceWithAmount> Copy() const override;
};

/// Copies of the hero that the current season gives away at a rarity.
class HeroBySeasonCopyPrice final : public HeroCopyPriceBase {
public:
    game::Rarity Rarity = game::Rarity::Rare;
    HeroRewardBySeasonConfig::SeasonType Season = HeroRewardBySeasonConfig::SeasonType::BattlePass;

    Ref<HeroConfig> Hero() const override;
    Ref<IPriceWithAmount> Copy() const override;
};

}

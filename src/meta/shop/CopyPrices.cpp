#include "meta/shop/CopyPrices.h"

#include "core/extensions/StringExtensions.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "meta/heroes/EquipmentItemConfig.h"
#include "meta/heroes/PetConfig.h"
#include "meta/pets/PetsComponent.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/kinds/RewardVisuals.h"
#include "meta/shop/WalletPrices.h"

namespace game {

DESCRIBE(CopyPriceBase, IPrice, IShopItemPrice) {
    FIELD_AS("Amount", Value);
}

DESCRIBE(EquipItemPriceBase, CopyPriceBase) {}

DESCRIBE(EquipItemPrice, EquipItemPriceBase) {
    FIELD(Config);
}

DESCRIBE(EquipItemMaxRankExchangePrice, EquipItemPriceBase) {
    FIELD(Rarity);
}

DESCRIBE(PetCopyPrice, CopyPriceBase) {
    FIELD(Config);
}

DESCRIBE(HeroCopyPriceBase, CopyPriceBase) {}

DESCRIBE(HeroCopyPrice, HeroCopyPriceBase) {
    FIELD(Config);
}

DESCRIBE(HeroBySeasonCopyPrice, HeroCopyPriceBase) {
    FIELD(Rarity);
    FIELD(Season);
}

namespace {

/// The current player's pet of that kind; none without a profile or the pet.
Ref<PetItem> OwnedPet(const Ref<PetConfig>& config) {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    if (!profile || !config) {
        return nullptr;
    }
    return profile->Pets().Find(*config);
}

/// A configuration's own text, or none without it.
template <class Config, class Text>
std::string TextOf(const Ref<Config>& config, Text text) {
    return config ? ((*config).*text)() : std::string();
}

/// A configuration's icon, or none without it.
template <class Config>
Ref<Sprite> IconOf(const Ref<Config>& config) {
    return config ? config->Icon : nullptr;
}

/// A configuration's rarity, or None without it.
template <class Config>
game::Rarity RarityOf(const Ref<Config>& config) {
    return config ? config->Rarity : game::Rarity::None;
}

}

std::string CopyPriceBase::AmountUI() const {
    return StringExtensions::ToCurrenyString(Value);
}

std::string CopyPriceBase::AmountText() const {
    return HeldOfNeededText(PlayerAmount(), Value);
}

bool CopyPriceBase::CanBuy() const {
    return PlayerAmount() >= Value;
}

bool CopyPriceBase::Consume(const std::string&) {
    if (PlayerAmount() < Value) {
        return false;
    }
    return TakeCopies(Value);
}

void CopyPriceBase::Consume(const std::string& source, Completion completion) {
    if (PlayerAmount() < Value) {
        if (completion) {
            completion(game::PriceConsumeType::None);
        }
        return;
    }
    const bool paid = Consume(source);
    if (completion) {
        completion(paid ? game::PriceConsumeType::Resource : game::PriceConsumeType::None);
    }
}

std::string CopyPriceBase::PlayerAmountString() const {
    return StringExtensions::ToCurrenyString(PlayerAmount());
}

std::string EquipItemPriceBase::Caption() const {
    return TextOf(GetConfig(), &EquipmentItemConfig::Caption);
}

std::string EquipItemPriceBase::Description() const {
    return TextOf(GetConfig(), &EquipmentItemConfig::GetDescription);
}

Ref<Sprite> EquipItemPriceBase::Icon() const {
    return IconOf(GetConfig());
}

Ref<Sprite> EquipItemPriceBase::IconBack() const {
    return RewardVisuals::RarityBackground(RarityUI());
}

game::Rarity EquipItemPriceBase::RarityUI() const {
    return RarityOf(GetConfig());
}

int32_t EquipItemPriceBase::PlayerAmount() const {
    // TODO(feature): the Copy count of the first owned item of GetConfig in EquipComponent::Items, once equipment is
    // owned; until then the player holds no copies.
    return 0;
}

bool EquipItemPriceBase::TakeCopies(int32_t) {
    // TODO(feature): subtract from the first owned item's Copy in EquipComponent::Items.
    return false;
}

Ref<IPriceWithAmount> EquipItemPrice::Copy() const {
    return New<EquipItemPrice>(*this);
}

Ref<EquipmentItemConfig> EquipItemMaxRankExchangePrice::GetConfig() const {
    // TODO(feature): the owned item with the most copies among those of this Rarity at their configuration's RankMax,
    // the earlier one on a tie. With no such item there is nothing to pay with, so the price stays unpayable.
    return nullptr;
}

Ref<IPriceWithAmount> EquipItemMaxRankExchangePrice::Copy() const {
    return New<EquipItemMaxRankExchangePrice>(*this);
}

std::string PetCopyPrice::Caption() const {
    return TextOf(Config, &PetConfig::Caption);
}

std::string PetCopyPrice::Description() const {
    return TextOf(Config, &PetConfig::Description);
}

Ref<Sprite> PetCopyPrice::Icon() const {
    return IconOf(Config);
}

Ref<Sprite> PetCopyPrice::IconBack() const {
    return RewardVisuals::RarityBackground(RarityUI());
}

game::Rarity PetCopyPrice::RarityUI() const {
    return RarityOf(Config);
}

int32_t PetCopyPrice::PlayerAmount() const {
    const Ref<PetItem> pet = OwnedPet(Config);
    return pet ? pet->Copy : 0;
}

bool PetCopyPrice::TakeCopies(int32_t count) {
    const Ref<PetItem> pet = OwnedPet(Config);
    if (!pet || pet->Copy < count) {
        return false;
    }
    pet->Copy -= count;
    return true;
}

Ref<IPriceWithAmount> PetCopyPrice::Copy() const {
    return New<PetCopyPrice>(*this);
}

std::string HeroCopyPriceBase::Caption() const {
    return TextOf(Hero(), &HeroConfig::Caption);
}

std::string HeroCopyPriceBase::Description() const {
    return TextOf(Hero(), &HeroConfig::Description);
}

Ref<Sprite> HeroCopyPriceBase::Icon() const {
    return IconOf(Hero());
}

Ref<Sprite> HeroCopyPriceBase::IconBack() const {
    return RewardVisuals::RarityBackground(RarityUI());
}

game::Rarity HeroCopyPriceBase::RarityUI() const {
    return RarityOf(Hero());
}

int32_t HeroCopyPriceBase::PlayerAmount() const {
    // TODO(feature): the Copy count of the first hero of Hero() in HeroesComponent::Collection, once heroes are owned.
    return 0;
}

bool HeroCopyPriceBase::TakeCopies(int32_t) {
    // TODO(feature): subtract from the first owned hero's Copy in HeroesComponent::Collection.
    return false;
}

Ref<IPriceWithAmount> HeroCopyPrice::Copy() const {
    return New<HeroCopyPrice>(*this);
}

Ref<HeroConfig> HeroBySeasonCopyPrice::Hero() const {
    // TODO(feature): HeroRewardBySeasonConfig::GetHeroForSeason of Rarity for the current season of the battle pass
    // or of the cascade season, once they exist; until then no season names a hero.
    return nullptr;
}

Ref<IPriceWithAmount> HeroBySeasonCopyPrice::Copy() const {
    return New<HeroBySeasonCopyPrice>(*this);
}

}

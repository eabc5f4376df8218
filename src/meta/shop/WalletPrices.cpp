/*
 * Implements gold, gems and resource prices over the current player's wallet. CanBuy only compares
 * the held amount with Value; Consume asks the wallet to subtract and passes on its answer, so
 * that answer decides whether the price was paid. The forms with a completion run the plain
 * Consume first and then report the result. Gold and gems take their texts and pictures from
 * shared keys, a resource from its own configuration.
 */
#include "meta/shop/WalletPrices.h"

#include "core/extensions/StringExtensions.h"
#include "engine/reflect/Describe.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/kinds/RewardVisuals.h"
#include "meta/rewards/resources/MetaResourceConfig.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

DESCRIBE(GoldPrice, IPrice) {
    FIELD_AS("Amount", Value);
    type.Shorthand("Amount");
}

DESCRIBE(GemsPrice, IPrice, IShopItemPrice) {
    FIELD_AS("Amount", Value);
    type.Shorthand("Amount");
}

DESCRIBE(ResourcePrice, IPrice, IShopItemPrice) {
    FIELD(Config);
    FIELD_AS("Amount", Value);
}

namespace {

// Looks up the profile at each call, so the prices hold no wallet of their own. A current profile
// must exist before a price is compared, paid or shown with the held amount.
ResourcesComponent& Wallet() {
    return IGetCurrentPlayer::Profile()->Resources();
}

/// No text below 1, else the short number.
std::string IconAmountText(int32_t amount) {
    // A price of 0 gives an empty label instead of a zero.
    return amount < 1 ? std::string() : StringExtensions::ToCurrenyString(amount);
}

/// Reports the outcome of a payment when someone listens.
void Report(const IShopItemPrice::Completion& completion, bool paid, PriceConsumeType type) {
    // The completion may be empty, in which case the payment still stands and nothing is reported.
    if (completion) {
        completion(paid ? type : PriceConsumeType::None);
    }
}

}

std::string HeldOfNeededText(int64_t held, int32_t needed) {
    // Holding exactly the needed amount is enough: 5 of 5 stays plain, while 3 of 5 colours only
    // the 3.
    if (held < needed) {
        return Format("<color=red>{0}</color>/{1}", held, needed);
    }
    return Format("{0}/{1}", held, needed);
}

std::string GoldPrice::AmountUI() const {
    return IconAmountText(Value);
}

std::string GoldPrice::Caption() const {
    return Localized("Gold");
}

std::string GoldPrice::Description() const {
    return Localized("GoldDescription");
}

Ref<Sprite> GoldPrice::Icon() const {
    return RewardVisuals::Get(RewardVisuals::Picture::GoldIcon);
}

Ref<Sprite> GoldPrice::IconBack() const {
    return RewardVisuals::Get(RewardVisuals::Picture::GoldBack);
}

bool GoldPrice::CanBuy() const {
    return Wallet().Gold() >= Value;
}

bool GoldPrice::Consume(const std::string& source) {
    return Wallet().SubstractGold(Value, source);
}

Ref<IPriceWithAmount> GoldPrice::Copy() const {
    // The copy is an object of its own, so SetAmount on it leaves this price's Value unchanged.
    return New<GoldPrice>(*this);
}

std::string GoldPrice::PlayerAmountString() const {
    return StringExtensions::ToCurrenyString(Wallet().Gold());
}

std::string GemsPrice::AmountUI() const {
    return IconAmountText(Value);
}

std::string GemsPrice::Caption() const {
    return Localized("Gems");
}

std::string GemsPrice::Description() const {
    return Localized("GemsDescription");
}

Ref<Sprite> GemsPrice::Icon() const {
    return RewardVisuals::Get(RewardVisuals::Picture::GemsIcon);
}

Ref<Sprite> GemsPrice::IconBack() const {
    return RewardVisuals::Get(RewardVisuals::Picture::GemsBack);
}

bool GemsPrice::CanBuy() const {
    return Wallet().Gems() >= Value;
}

bool GemsPrice::Consume(const std::string& source) {
    return Wallet().SubstractGems(Value, source);
}

void GemsPrice::Consume(const std::string& source, Completion completion) {
    // The payment is made while the arguments are evaluated, so the wallet has already answered
    // when the completion runs, still inside this call. The enum needs its namespace because the
    // method of the same name hides it within the class.
    Report(completion, Consume(source), game::PriceConsumeType::Gems);
}

std::string GemsPrice::AmountText() const {
    // Unlike AmountUI, this neither shortens the number nor blanks it below 1: a Value of 0 gives
    // "0".
    return std::to_string(Value);
}

Ref<IPriceWithAmount> GemsPrice::Copy() const {
    return New<GemsPrice>(*this);
}

std::string GemsPrice::PlayerAmountString() const {
    return StringExtensions::ToCurrenyString(Wallet().Gems());
}

int32_t ResourcePrice::Held() const {
    return Wallet().GetResourceCount(Config.Get());
}

std::string ResourcePrice::AmountUI() const {
    return IconAmountText(Value);
}

game::Rarity ResourcePrice::RarityUI() const {
    // Config must be set, since this method and the caption, description and pictures read it
    // directly.
    return Config->Rarity;
}

std::string ResourcePrice::Caption() const {
    return Config->Caption();
}

std::string ResourcePrice::Description() const {
    return Config->Description();
}

Ref<Sprite> ResourcePrice::Icon() const {
    return Config->Icon;
}

Ref<Sprite> ResourcePrice::IconBack() const {
    // The resource's own background takes precedence; the one for its rarity is the fallback.
    if (Config->IconBackground) {
        return Config->IconBackground;
    }
    return RewardVisuals::RarityBackground(Config->Rarity);
}

bool ResourcePrice::CanBuy() const {
    return Held() >= Value;
}

bool ResourcePrice::Consume(const std::string& source) {
    return Wallet().SubstractResource(Config.Get(), Value, source);
}

void ResourcePrice::Consume(const std::string& source, Completion completion) {
    Report(completion, Consume(source), game::PriceConsumeType::Resource);
}

std::string ResourcePrice::AmountText() const {
    // Both numbers are written in full, so holding 1500 of 2000 reads 1500/2000 with the held part
    // in red.
    return HeldOfNeededText(Held(), Value);
}

Ref<IPriceWithAmount> ResourcePrice::Copy() const {
    return New<ResourcePrice>(*this);
}

std::string ResourcePrice::PlayerAmountString() const {
    return StringExtensions::ToCurrenyString(Held());
}

}

/*
 * Decides whether a shop item can be bought, above all for ads, and carries real-money prices to
 * the purchaser. Ads purchases live in two preferences, one packing day and count, the other
 * holding the time of the last one; CompletePurchase writes them and the availability and cooldown
 * checks read them back. Real-money prices all end in BuyTier, a nominal price being turned into a
 * tier first. The payload text goes along with the purchase, and the hero payload can also be
 * parsed back into a hero and an amount.
 */
#include "meta/shop/ShopItemConfig.h"

#include "engine/object/Error.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/EnumInfo.h"
#include "meta/ads/Ads.h"
#include "meta/analytics/Analytics.h"
#include "meta/heroes/HeroConfig.h"
#include "meta/menu/UI.h"
#include "meta/payments/PurchaseTiers.h"
#include "meta/payments/Purchaser.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PrefsComponent.h"
#include "meta/profile/TimeComponent.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/shop/FreePrices.h"
#include "meta/shop/Guid.h"

#include <algorithm>
#include <charconv>

namespace game {

DESCRIBE(ShopItemConfig, ConfigAssetWithInApp) {
    FIELD(CustomAnalyticsEventName);
    FIELD(CustomAnalyticsId);
    FIELD(CustomAnalyticsSource);
    FIELD(Price).Optional();
    FIELD(ByAds).Optional();
    FIELD(AchievementBuyCount);
    FIELD(DoubleFirstPurchase);
}

DESCRIBE(ShopItemConfig::PurchaseByAds, ShopItemConfig::IAdsPurchaseBehaviour) {
    FIELD(BuyForAdsCountReal);
    FIELD(OverrideAdsSkipCount);
    FIELD(BuyForAdsCountSkip);
    FIELD(BuyForAdsTimeout);
}

DESCRIBE(ShopItemConfig::GuidPayload, ShopItemConfig::InAppPayload) {
    FIELD(Guid);
    type.Shorthand("Guid");
}

DESCRIBE(ShopItemConfig::IdPayload, ShopItemConfig::InAppPayload) {
    FIELD(Id);
    type.Shorthand("Id");
}

DESCRIBE(ShopItemConfig::HeroCopiesPayload, ShopItemConfig::InAppPayload) {
    FIELD(Rarity);
    FIELD(Hero);
    FIELD(Amount);
}

DESCRIBE(ShopItemConfig::InAppTier, IShopItemPrice) {
    FIELD(Tier);
    FIELD_AS("Payload", PayloadObject).Optional();
    FIELD(Root);
    type.Shorthand("Tier");
}

DESCRIBE(ShopItemConfig::InAppTierMultiplyer, IShopItemPrice) {
    FIELD(Price);
    FIELD_AS("Payload", PayloadObject).Optional();
    FIELD(Root);
}

namespace {

// Packs day and count into one integer: day 45 with 3 purchases is 300045. The day must stay below
// this factor, and changing it would misread values already saved.
constexpr int32_t CountFactor = 100000;
constexpr const char* InAppSource = "Purchase";

PrefsComponent& CurrentPrefs() {
    return IGetCurrentPlayer::Profile()->Prefs();
}

bool SkipsAds() {
    return Ads::SkipAds();
}

/// The product that a real-money price sells: the asset that its root names.
Ref<IPurchaseProduct> ProductOf(const RootRefConfigAsset& root) {
    return Cast<IPurchaseProduct>(root.Ref.Get());
}

void BuyTier(int32_t tier, const Ref<ShopItemConfig::InAppPayload>& payload, const RootRefConfigAsset& root,
             IShopItemPrice::Completion completion) {
    const std::string payloadText = payload ? payload->Payload() : std::string();
    Purchaser::Buy(ProductOf(root), payloadText, tier,
                   [completion = std::move(completion)](const Ref<Purchaser::Purchase>& purchase) {
                       if (completion) {
                           // A null purchase means that nothing was bought, and the caller hears
                           // None rather than silence.
                           completion(purchase ? PriceConsumeType::InApp : PriceConsumeType::None);
                       }
                       return true;
                   });
}

}

void ShopItemConfig::CompleteUnhandledPurchase(const Purchaser::Purchase&) {
    // The wallet makes the grant. Passing InApp keeps the purchase out of the ads counter, which
    // CompletePurchase touches for ByAds only.
    const Ref<ReceivedRewards> received =
        IGetCurrentPlayer::Profile()->Resources().CompleteShopItemPurchase(*this, PriceConsumeType::InApp);
    if (received) {
        UI::ShowRewards(received->GetList());
    }
}

// Only the two free kinds of price can be used up; with another price, or none, the item never
// counts as bought. A plain free price also needs the ads way to be closed, so during an ads
// cooldown it reads as bought until the wait ends.
bool ShopItemConfig::IsBought() const {
    if (const auto* daily = dynamic_cast<const FreeDailyPrice*>(Price.Get())) {
        return !daily->CanBuy();
    }
    if (const auto* free = dynamic_cast<const FreePrice*>(Price.Get())) {
        return !free->CanBuyFlag && !CanBuyForAds();
    }
    return false;
}

// Zero does not prove that the item can be bought: it is also returned when there is no ads
// allowance or the limit is used up. CanBuyForAds therefore checks availability as well.
int32_t ShopItemConfig::GetBuyCooldown() const {
    if (!ByAds || BuyForAdsCount() < 1 || !IsBuyForAdsAvailable()) {
        return 0;
    }
    const int64_t last = CurrentPrefs().GetInt(KeyAdsTimeout(), 0);
    // Bought at 1000 with a timeout of 300, the item has 200 seconds left at 1100. The sum is done
    // in 64 bits and clamped, so a wait that has passed gives 0 and not a negative number.
    const int64_t left = last + ByAds->BuyTimeout() - TimeComponent::Timestamp();
    return static_cast<int32_t>(std::clamp<int64_t>(left, 0, INT32_MAX));
}

void ShopItemConfig::CompletePurchase(PriceConsumeType consumeType) {
    if (consumeType != PriceConsumeType::ByAds) {
        return;
    }
    if (!CustomAnalyticsEventName.empty()) {
        const std::string id = CustomAnalyticsId.empty() ? std::string(AssetName()) : CustomAnalyticsId;
        Analytics::SendEvent(CustomAnalyticsEventName,
                             Json::MakeObject({{"Id", id}, {"PriceType", EnumName(consumeType)}}));
    }
    // An item without an allowance still sends its event but keeps no counter and starts no
    // cooldown.
    if (BuyForAdsCount() >= 1) {
        IncrementAdsBuyCountAndDays(true);
    }
}

int32_t ShopItemConfig::BuyForAdsCount() const {
    return ByAds ? ByAds->BuyCount() : 0;
}

bool ShopItemConfig::CanBuyForAds() const {
    return BuyForAdsCount() > 0 && IsBuyForAdsAvailable() && GetBuyCooldown() < 1;
}

bool ShopItemConfig::ForceBuyForAds() const {
    const auto* free = dynamic_cast<const FreePrice*>(Price.Get());
    return free && !free->CanBuyFlag && !free->CanConsume;
}

std::string ShopItemConfig::Source() const {
    if (!CustomAnalyticsSource.empty()) {
        return CustomAnalyticsSource;
    }
    if (Price && Price->PriceConsumeType() == PriceConsumeType::InApp) {
        return InAppSource;
    }
    return Id();
}

// The asset name is part of both keys, so renaming an asset leaves its saved count and cooldown
// behind.
std::string ShopItemConfig::KeyAds() const {
    return "ShopItemAds_" + std::string(AssetName());
}

std::string ShopItemConfig::KeyAdsTimeout() const {
    return "ShopItemAdsTimeout_" + std::string(AssetName());
}

// Returns the last saved pair, which may belong to another day, so compare the day before using
// the count. The -1 default tells a missing value from a saved one.
std::pair<int32_t, int32_t> ShopItemConfig::GetDayAndCount() const {
    const int32_t value = CurrentPrefs().GetInt(KeyAds(), -1);
    if (value < 0) {
        return {-1, -1};
    }
    return {value % CountFactor, value / CountFactor};
}

bool ShopItemConfig::IsBuyForAdsAvailable() const {
    if (BuyForAdsCount() < 1) {
        return false;
    }
    int32_t limit = BuyForAdsCount();
    if (const auto* daily = dynamic_cast<const FreeDailyPrice*>(Price.Get())) {
        // While the free use of the day is still open, the item is not offered for ads.
        if (daily->IsFree()) {
            return false;
        }
        // With a daily price the limit is one higher: an allowance of 2 lets the stored count
        // reach 3.
        limit += 1;
    }
    const auto [day, count] = GetDayAndCount();
    return day < TimeComponent::DayOfYear() || count < limit;
}

// Passing false counts a purchase without starting the cooldown.
void ShopItemConfig::IncrementAdsBuyCountAndDays(bool setTimeout) const {
    const int32_t today = TimeComponent::DayOfYear();
    const auto [day, count] = GetDayAndCount();
    // With 200045 stored, one more purchase on day 45 saves 300045, while one on day 46 saves
    // 100046.
    const int32_t newCount = day < today ? 1 : count + 1;
    CurrentPrefs().SetInt(KeyAds(), today + newCount * CountFactor);
    if (setTimeout) {
        CurrentPrefs().SetInt(KeyAdsTimeout(), TimeComponent::Timestamp());
    }
}

int32_t ShopItemConfig::PurchaseByAds::BuyCount() const {
    // The skip limit needs both the ad-skipping player and the override; a skip limit of 0 then
    // closes the ads way for that player.
    return SkipsAds() && OverrideAdsSkipCount ? BuyForAdsCountSkip : BuyForAdsCountReal;
}

ShopItemConfig::GuidPayload::GuidPayload() : Guid(Guid::NewText()) {}

// Replaces the text even if content had set it, so a payload sent earlier no longer matches this
// one.
void ShopItemConfig::GuidPayload::FixGuid() {
    Guid = Guid::NewText();
}

ShopItemConfig::IdPayload::IdPayload() : Id(Guid::NewText()) {}

void ShopItemConfig::IdPayload::FixGuid() {
    Id = Guid::NewText();
}

std::string ShopItemConfig::HeroCopiesPayload::Payload() const {
    const std::string rarity = EnumName(Rarity);
    // Without a hero the amount is dropped as well, giving "HeroCopies:Epic". TryGetHeroCopies
    // refuses that short form, so a purchase that must be read back needs the payload from
    // ForHero.
    if (Hero.empty()) {
        return std::string(Prefix) + Separator + rarity;
    }
    return std::string(Prefix) + Separator + rarity + Separator + Hero + Separator + std::to_string(Amount);
}

Ref<ShopItemConfig::HeroCopiesPayload> ShopItemConfig::HeroCopiesPayload::ForHero(const std::string& heroAssetName,
                                                                                  int32_t amount) const {
    // A new object is filled so that the payload held by the config keeps its open hero and
    // amount.
    auto payload = New<HeroCopiesPayload>();
    payload->Rarity = Rarity;
    payload->Hero = heroAssetName;
    payload->Amount = amount;
    return payload;
}

bool ShopItemConfig::HeroCopiesPayload::TryGetHeroCopies(const std::string& payload, Ref<HeroConfig>& hero,
                                                         int32_t& amount) const {
    // Both results are cleared first, so every failure leaves a null hero and an amount of 0.
    hero = nullptr;
    amount = 0;
    std::vector<std::string_view> pieces;
    std::string_view rest = payload;
    // Cuts at each separator without copying: "HeroCopies:Epic:Hero:5" gives four pieces, the last
    // added after the loop. A separator inside a hero's name would make five and be refused.
    for (size_t at = rest.find(Separator); at != std::string_view::npos; at = rest.find(Separator)) {
        pieces.push_back(rest.substr(0, at));
        rest.remove_prefix(at + 1);
    }
    pieces.push_back(rest);
    if (pieces.size() != 4 || pieces[0] != Prefix || pieces[1] != EnumName(Rarity)) {
        return false;
    }
    int32_t parsed = 0;
    const auto [end, error] = std::from_chars(pieces[3].data(), pieces[3].data() + pieces[3].size(), parsed);
    // The whole piece must be a number: "5x" stops early and fails the end check, and a value too
    // large for the type fails by its error code.
    if (pieces[3].empty() || error != std::errc() || end != pieces[3].data() + pieces[3].size()) {
        return false;
    }
    const Ref<HeroesConfig> heroes = HeroConfig::Config();
    if (!heroes) {
        return false;
    }
    for (const Ref<HeroConfig>& candidate : heroes->Heroes) {
        if (candidate && candidate->AssetName() == pieces[2]) {
            hero = candidate;
            amount = parsed;
            return true;
        }
    }
    return false;
}

Ref<ShopItemConfig::InAppTier> ShopItemConfig::InAppTier::Create(int32_t tier, Ref<InAppPayload> payload,
                                                                 RootRefConfigAsset root) {
    auto price = New<InAppTier>();
    price->Tier = tier;
    price->PayloadObject = std::move(payload);
    price->Root = std::move(root);
    return price;
}

void ShopItemConfig::InAppTier::CheckContent() const {
    const std::string fault = PriceTierAttribute{}.Check(Tier);
    if (!fault.empty()) {
        Throw(fault);
    }
}

std::string ShopItemConfig::InAppTier::AmountText() const {
    return Purchaser::GetPrice(Tier);
}

// The source is not used; the payload and Root tell the purchaser what is sold.
void ShopItemConfig::InAppTier::Consume(const std::string&, Completion completion) {
    BuyTier(Tier, PayloadObject, Root, std::move(completion));
}

Ref<ShopItemConfig::InAppTier> ShopItemConfig::InAppTier::ForCount(int32_t count, Ref<InAppPayload> payload) const {
    // The total is worked out before a tier is chosen, so the price can differ a little from count
    // times the single price. A null payload keeps this price's own.
    const float price = PurchaseTiers::GetTierPrice(Tier) * static_cast<float>(count);
    return Create(PurchaseTiers::NearestTier(price), payload ? payload : PayloadObject, Root);
}

// Built anew on each call, so a changed Price or payload takes effect at once, and the text shown
// and the tier charged come from the same conversion.
Ref<ShopItemConfig::InAppTier> ShopItemConfig::InAppTierMultiplyer::AsTier() const {
    return InAppTier::Create(PurchaseTiers::NearestTier(Price), PayloadObject, Root);
}

std::string ShopItemConfig::InAppTierMultiplyer::AmountText() const {
    return AsTier()->AmountText();
}

void ShopItemConfig::InAppTierMultiplyer::Consume(const std::string& source, Completion completion) {
    AsTier()->Consume(source, std::move(completion));
}

Ref<ShopItemConfig::InAppTier> ShopItemConfig::InAppTierMultiplyer::ForCount(int32_t count,
                                                                             Ref<InAppPayload> payload) const {
    // Multiplies the nominal price and rounds once: 10 at 0.3 looks for the tier nearest 3, not
    // ten times the tier nearest 0.3.
    return InAppTier::Create(PurchaseTiers::NearestTier(Price * static_cast<float>(count)),
                             payload ? payload : PayloadObject, Root);
}

}

/*
 * Provides prices that cost nothing, that put a free daily use in front of another price, or that
 * are settled by an ad. The daily ones share DailyUse: IsAvailable compares the day stored under
 * the price's key with today, and MarkToday stores today, so a price has to ask before it marks.
 * FreeDailyPrice hands its questions on to the inner price whenever it is not free. ByAdsPrice
 * reports its result later, from the ad's callback.
 */
#include "meta/shop/FreePrices.h"

#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "meta/ads/Ads.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PrefsComponent.h"
#include "meta/profile/TimeComponent.h"
#include "meta/rewards/kinds/RewardVisuals.h"
#include "meta/shop/Guid.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

DESCRIBE(FreePriceBase, IPrice, IShopItemPrice) {
    FIELD(CustomAmountText);
}

DESCRIBE(FreeDailyPriceNew, FreePriceBase) {
    FIELD(Key);
}

DESCRIBE(FreeDailyPrice, FreePriceBase) {
    FIELD(Price);
    FIELD(Key);
}

DESCRIBE(FreePrice, FreePriceBase) {
    FIELD(CanConsume);
    FIELD_AS("CanBuy", CanBuyFlag);
}

DESCRIBE(ByAdsPrice, FreePriceBase) {
    FIELD(Key);
}

namespace {

constexpr const char* FreeKey = "common.free";

}

bool DailyUse::IsAvailable(const std::string& key) {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    if (!profile) {
        return false;
    }
    // Without this test, prices lacking a key would share one entry and use up each other's day.
    if (key.empty()) {
        Log::Error("A once-a-day price has no key, so it is never free");
        return false;
    }
    // The default of -1 makes an unused key available. With 120 stored, the price is taken on day
    // 120 and available again on day 121.
    return profile->Prefs().GetInt(key, -1) < TimeComponent::DayOfYear();
}

void DailyUse::MarkToday(const std::string& key) {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    if (profile && !key.empty()) {
        profile->Prefs().SetInt(key, TimeComponent::DayOfYear());
    }
}

std::string FreePriceBase::FreeText() const {
    // The text is a localisation key in both cases. Wrapping both sides in a string_view gives
    // them one type without building a temporary string.
    return Localized(CustomAmountText.empty() ? std::string_view(FreeKey) : std::string_view(CustomAmountText));
}

std::string FreePriceBase::AmountUI() const {
    return FreeText();
}

std::string FreePriceBase::AmountText() const {
    return FreeText();
}

// The key is random, so a price built anew without a key from content starts unused.
FreeDailyPriceNew::FreeDailyPriceNew() : Key(Guid::NewText()) {}

bool FreeDailyPriceNew::CanBuy() const {
    return DailyUse::IsAvailable(Key);
}

bool FreeDailyPriceNew::Consume(const std::string&) {
    // Read before marking, because CanBuy turns false as soon as today is stored.
    const bool available = CanBuy();
    if (available) {
        DailyUse::MarkToday(Key);
    }
    return available;
}

void FreeDailyPriceNew::Consume(const std::string&, Completion completion) {
    if (!CanBuy()) {
        return;
    }
    DailyUse::MarkToday(Key);
    if (completion) {
        completion(game::PriceConsumeType::Daily);
    }
}

// The day stored under the old key no longer applies, so the price counts as unused again.
void FreeDailyPriceNew::FixKey() {
    Key = Guid::NewText();
}

FreeDailyPrice::FreeDailyPrice() : Key(Guid::NewText()) {}

bool FreeDailyPrice::IsFreeToday() const {
    return DailyUse::IsAvailable(Key);
}

bool FreeDailyPrice::IsFree() const {
    return IsFreeToday() || (Price && Price->IsFree());
}

// Casts sideways from one interface to the other. Caption, description, background, rarity and the
// Consume that returns a bool are reached through IPrice; an inner price without that interface
// gives null, and the callers fall back to the free face or refuse.
IPrice* FreeDailyPrice::InnerPrice() const {
    return Price ? dynamic_cast<IPrice*>(Price.Get()) : nullptr;
}

bool FreeDailyPrice::CanBuy() const {
    return IsFree() || (Price && Price->CanBuy());
}

std::string FreeDailyPrice::AmountUI() const {
    if (IsFree()) {
        return Localized(FreeKey);
    }
    const IPrice* inner = InnerPrice();
    return inner ? inner->AmountUI() : std::string();
}

std::string FreeDailyPrice::AmountText() const {
    if (IsFree()) {
        return FreeText();
    }
    return Price ? Price->AmountText() : std::string();
}

Ref<Sprite> FreeDailyPrice::Icon() const {
    return IsFree() || !Price ? nullptr : Price->Icon();
}

Ref<Sprite> FreeDailyPrice::IconBack() const {
    const IPrice* inner = InnerPrice();
    return IsFree() || !inner ? nullptr : inner->IconBack();
}

std::string FreeDailyPrice::Caption() const {
    const IPrice* inner = InnerPrice();
    return IsFree() || !inner ? FreePriceBase::Caption() : inner->Caption();
}

std::string FreeDailyPrice::Description() const {
    const IPrice* inner = InnerPrice();
    return IsFree() || !inner ? FreePriceBase::Description() : inner->Description();
}

game::Rarity FreeDailyPrice::RarityUI() const {
    const IPrice* inner = InnerPrice();
    return IsFree() || !inner ? game::Rarity::None : inner->RarityUI();
}

bool FreeDailyPrice::ShowNotification() const {
    const IPrice* inner = InnerPrice();
    return IsFree() || (inner && inner->ShowNotification());
}

bool FreeDailyPrice::CanShowNotification() const {
    return IsFree() || (Price && Price->CanShowNotification());
}

bool FreeDailyPrice::ShowAdsNotification() const {
    return !IsFree() && Price && Price->ShowAdsNotification();
}

// While the price is free, only the day is marked and the inner price is not charged. Afterwards
// the inner price decides, and without one the payment is refused.
bool FreeDailyPrice::Consume(const std::string& source) {
    if (IsFree()) {
        DailyUse::MarkToday(Key);
        return true;
    }
    IPrice* inner = InnerPrice();
    return inner && inner->Consume(source);
}

void FreeDailyPrice::Consume(const std::string& source, Completion completion) {
    if (!IsFree() && Price) {
        // The inner price takes over the completion and reports its own type, so this branch must
        // return without calling it.
        Price->Consume(source, std::move(completion));
        return;
    }
    // Reached only when there is no inner price either, so None reports that nothing was paid.
    if (!IsFree()) {
        if (completion) {
            completion(game::PriceConsumeType::None);
        }
        return;
    }
    DailyUse::MarkToday(Key);
    if (completion) {
        completion(game::PriceConsumeType::Daily);
    }
}

// The answer changes once today's use is marked, so read it before Consume. With a copy price
// inside it is Free at first and Resource for the rest of the day.
game::PriceConsumeType FreeDailyPrice::PriceConsumeType() const {
    if (IsFree()) {
        return game::PriceConsumeType::Free;
    }
    return Price ? Price->PriceConsumeType() : game::PriceConsumeType::None;
}

void FreeDailyPrice::FixKey() {
    Key = Guid::NewText();
}

bool FreePrice::Consume(const std::string&) {
    return CanBuyFlag;
}

// Nothing is stored, so this price does not run out. The completion, when given, is called before
// the method returns.
void FreePrice::Consume(const std::string&, Completion completion) {
    if (completion) {
        completion(CanConsume ? game::PriceConsumeType::Free : game::PriceConsumeType::None);
    }
}

ByAdsPrice::ByAdsPrice() : Key(Guid::NewText()) {}

// The first use of the day counts as buyable without asking the ads; after that an ad must be
// ready to show.
bool ByAdsPrice::CanBuy() const {
    if (DailyUse::IsAvailable(Key)) {
        return true;
    }
    return Ads::CanShowAds(false);
}

Ref<Sprite> ByAdsPrice::Icon() const {
    return RewardVisuals::Get(RewardVisuals::Picture::AdsIcon);
}

// The outcome of an ad arrives only through a callback, so this overload always refuses. Buyers
// have to use the one with a completion.
bool ByAdsPrice::Consume(const std::string&) {
    return false;
}

void ByAdsPrice::Consume(const std::string& source, Completion completion) {
    if (!CanBuy()) {
        if (completion) {
            completion(game::PriceConsumeType::None);
        }
        return;
    }
    // The lambda holds its own key and completion, so it still works if the price is gone, or
    // FixKey has replaced its key, by the time the ad ends.
    Ads::OnShowAds(
        source,
        [key = Key, completion](bool success) {
            DailyUse::MarkToday(key);
            if (completion) {
                completion(success ? game::PriceConsumeType::Free : game::PriceConsumeType::None);
            }
        },
        "Shop");
}

void ByAdsPrice::FixKey() {
    Key = Guid::NewText();
}

}

/*
 * Runs a chain of offers and a daily gift, both kept in the frontier's Offer state. BoughtCount is
 * the place in the chain and rises on expiry as well as on purchase; ActivatedElapsed is the
 * elapsed time at which the current offer began. GetActiveOffer applies expiry first, so merely
 * asking can move the chain and raise OnChanged.
 */
#include "meta/events/frontier/FrontierPartOffer.h"

#include "meta/events/frontier/FrontierComponent.h"
#include "meta/events/frontier/FrontierOfferConfig.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/resources/ResourcesComponent.h"

#include <algorithm>
#include <cmath>

namespace game {

Ref<FrontierOfferConfig> FrontierPartOffer::OfferAt(std::int32_t index) const {
    const Ref<FrontierConfig>& config = _frontier.Config();
    if (!config || config->Offers.empty()) {
        return nullptr;
    }
    const std::size_t last = config->Offers.size() - 1;
    // A negative index is raised to 0 before the cast, which would otherwise make it huge and pick
    // the last offer.
    return config->Offers[std::min(static_cast<std::size_t>(std::max(index, 0)), last)];
}

void FrontierPartOffer::CheckExpired() {
    FrontierComponent::OfferModel& model = *_frontier.State().Offer;
    Ref<FrontierOfferConfig> offer = OfferAt(model.BoughtCount);
    bool moved = false;
    while (offer && offer->ActiveTime > 0 && _frontier.ElapsedTime() >= model.ActivatedElapsed + offer->ActiveTime) {
        // The next offer starts when this one ended, not now, so one call can pass several. With
        // two offers of 3600 seconds and 8000 elapsed, the start moves to 3600, then 7200, and the
        // third has already used 800.
        model.ActivatedElapsed += offer->ActiveTime;
        model.BoughtCount += 1;
        offer = OfferAt(model.BoughtCount);
        moved = true;
    }
    if (moved) {
        OnChanged();
    }
}

Ref<FrontierOfferConfig> FrontierPartOffer::GetActiveOffer() {
    CheckExpired();
    return OfferAt(_frontier.State().Offer->BoughtCount);
}

std::int32_t FrontierPartOffer::OfferRemainTime() {
    const Ref<FrontierOfferConfig> offer = GetActiveOffer();
    if (!offer || offer->ActiveTime <= 0) {
        return 0;
    }
    return offer->ActiveTime + _frontier.State().Offer->ActivatedElapsed - _frontier.ElapsedTime();
}

Ref<ReceivedRewards> FrontierPartOffer::BuyOffer(FrontierOfferConfig& offer) {
    const Ref<ReceivedRewards> received =
        _frontier.Player().Resources().CollectRewards(offer.Rewards, "FrontierOffer", true);
    _frontier.CountBoughtCoin(received.Get());
    // The rewards are granted whatever the chain says. Expiry is applied before the comparison, so
    // an offer that ran out during its purchase does not also use up its successor.
    if (GetActiveOffer().Get() == &offer) {
        FrontierComponent::OfferModel& model = *_frontier.State().Offer;
        model.BoughtCount += 1;
        model.ActivatedElapsed = _frontier.ElapsedTime();
    }
    OnChanged();
    return received;
}

// --- The daily gift -------------------------------------------------------------------------------------------------

std::int32_t FrontierPartOffer::EntitledDays() const {
    const std::int32_t duration = _frontier.EndTimestamp() - _frontier.StartTimestamp();
    // Caps the event day at the launch's whole days, at least one: three and a half days stop at
    // 3.
    return std::min(_frontier.EventDay(), std::max(1, duration / 86400));
}

std::int32_t FrontierPartOffer::DaysSinceCollect() const {
    return std::max(0, EntitledDays() - _frontier.State().Offer->DailyGiftCollectedCount);
}

std::int32_t FrontierPartOffer::ClaimableDailyGifts() const {
    const Ref<FrontierConfig>& config = _frontier.Config();
    const std::int32_t days = DaysSinceCollect();
    if (!config || !config->OfferDailyGift || days < 1) {
        return 0;
    }
    // The root is rounded down: 1 to 3 days give one gift, 4 to 8 give two, 9 give three.
    return std::max(1, static_cast<std::int32_t>(std::floor(std::sqrt(static_cast<double>(days)))));
}

Ref<ReceivedRewards> FrontierPartOffer::CollectDailyGift() {
    const std::int32_t count = ClaimableDailyGifts();
    if (count < 1) {
        return nullptr;
    }
    RewardList gifts;
    for (std::int32_t index = 0; index < count; ++index) {
        gifts.push_back(_frontier.Config()->OfferDailyGift->Copy());
    }
    // Set to the entitled days, not raised by the gifts paid: two gifts after 5 days use up all 5.
    _frontier.State().Offer->DailyGiftCollectedCount = EntitledDays();
    return _frontier.Player().Resources().CollectRewards(gifts, "FrontierOfferDaily", true);
}

}

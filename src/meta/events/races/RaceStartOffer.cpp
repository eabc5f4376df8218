/*
 * Keeps a start offer's first moment in a timestamp owned by the caller, where a value below 1
 * means no offer, and clears it once it goes stale.
 */
#include "meta/events/races/RaceStartOffer.h"

#include "meta/analytics/Analytics.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/profile/TimeComponent.h"

namespace game {

void RaceStartOffer::MarkShown(const FeatureConfig* feature, std::int32_t& offeredAt) {
    if (feature) {
        feature->MarkShown();
    }
    // A repeated showing keeps the first moment, so it can't put off the expiry.
    if (offeredAt < 1) {
        offeredAt = TimeComponent::Timestamp();
    }
}

void RaceStartOffer::ExpireIfStale(bool idle, std::int32_t expireSeconds, const std::string& cancelEvent,
                                   std::int32_t& offeredAt) {
    if (!idle || offeredAt < 1) {
        return;
    }
    // With `expireSeconds` 86400, an offer made at 1000 lapses from 87400 on.
    if (TimeComponent::Timestamp() - offeredAt >= expireSeconds) {
        Analytics::SendEvent(cancelEvent);
        offeredAt = 0;
    }
}

}

/*
 * Maps the agreements to consent flags; HasDataConsent is the stored choice alone, with age kept
 * apart.
 */
#include "meta/analytics/AnalyticsRecords.h"
#include "meta/analytics/CheckAgreements.h"

namespace game {

AnalyticsConsent AnalyticsConsent::Current() {
    return {
        .IsGdpr = CheckAgreements::IsGDPR(),
        .HasDataConsent = CheckAgreements::CanCollectData.Value(),
        .IsChild = CheckAgreements::IsChild(),
    };
}

}

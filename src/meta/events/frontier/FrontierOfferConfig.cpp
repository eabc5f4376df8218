/*
 * Describes an offer's config fields for the engine, labels its purchases for analytics and sends
 * an unhandled purchase on to the current frontier, whose offer part does the granting.
 */
#include "meta/events/frontier/FrontierOfferConfig.h"

#include "engine/reflect/Describe.h"
#include "meta/events/frontier/FrontierComponent.h"
#include "meta/events/frontier/FrontierPartOffer.h"

namespace game {

DESCRIBE(FrontierOfferConfig, ConfigAssetWithInApp) {
    FIELD(PriceTier);
    FIELD(PreviousPriceTier).Optional();
    FIELD(Discount).Optional();
    FIELD(ActiveTime).Optional();
    FIELD(Icon).Optional();
    FIELD(Rewards);
    FIELD(Title);
    FIELD(Description).Optional();
}

std::string FrontierOfferConfig::GetAnalyticsId(const std::string&) const {
    return "FrontierOffer";
}

std::string FrontierOfferConfig::GetAnalyticsIdDetails(const std::string&) const {
    return Id();
}

void FrontierOfferConfig::CompleteUnhandledPurchase(const Purchaser::Purchase&) {
    if (FrontierComponent* frontier = FrontierComponent::Current()) {
        // BuyOffer compares addresses with the active offer, so passing this very config object is
        // what lets the chain move on.
        frontier->Offer().BuyOffer(*this);
    }
}

}

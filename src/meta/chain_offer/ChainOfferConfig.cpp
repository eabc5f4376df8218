/*
 * Describes a chain offer's authored data to reflection, with the optional parts marked, and
 * finishes a real-money purchase that no screen was waiting for. The purchase path goes through
 * the current profile's chain offer component, which completes the link and returns what it gave.
 * That result then goes to the reward screen.
 */
#include "meta/chain_offer/ChainOfferConfig.h"

#include "engine/reflect/Describe.h"
#include "meta/chain_offer/ChainOfferComponent.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/menu/UI.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/quests/IQuestCondition.h"
#include "meta/rewards/IReward.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/shop/FreePrices.h"

namespace game {

DESCRIBE(ChainOfferConfig::Element) {
    FIELD(Rewards).Optional();
    FIELD(Price).Optional();
}

DESCRIBE(ChainOfferConfig::Segment) {
    FIELD(Condition).Optional();
    FIELD(Elements);
}

DESCRIBE(ChainOfferConfig::ByIndex) {
    FIELD(Chains);
}

DESCRIBE(ChainOfferConfig, ConfigAssetWithInApp) {
    FIELD(Feature).Optional();
    FIELD(UI).Optional();
    FIELD(DurationSeconds);
    FIELD(PauseSeconds);
    FIELD(Variants);
}

void ChainOfferConfig::CompleteUnhandledPurchase(const Purchaser::Purchase&) {
    const Ref<PlayerProfile> profile = IGetCurrentPlayer::Profile();
    // Without a profile there is no chain to advance, so nothing is completed or shown.
    if (!profile) {
        return;
    }
    const Ref<ReceivedRewards> received = profile->ChainOffer().CompletePurchase();
    UI::ShowRewards(received.Get());
}

}

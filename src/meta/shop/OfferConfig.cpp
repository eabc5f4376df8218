/*
 * Holds the rules of an offer's content: when its duration lets it run again, and how a real-money
 * purchase is traced back to its entry. Each in-app price is meant to carry a payload holding its
 * position in Purchases; ValidatePayloads sets it, CheckContent insists on it, and
 * GetPurchaseIndex turns a payload string back into the index. CompleteUnhandledPurchase uses that
 * index to complete a purchase and show its rewards without the offer's popup.
 */
#include "meta/shop/OfferConfig.h"

#include "engine/object/Error.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/quests/IQuestCondition.h"
#include "meta/rewards/ReceivedRewards.h"

namespace game {

DESCRIBE(OfferConfig::Purchase) {
    FIELD(Price);
    FIELD(Rewards);
    FIELD(Discount);
    FIELD(PreviousPriceTier);
}

DESCRIBE(OfferConfig::BonusData) {
    FIELD(Rewards);
    FIELD(BeforeText);
    FIELD(AfterText);
}

DESCRIBE(OfferConfig::InAppPayload, ShopItemConfig::InAppPayload) {
    FIELD(Index);
}

DESCRIBE(OfferConfig::IDuration) {}

DESCRIBE(OfferConfig::ByHours, OfferConfig::IDuration) {
    FIELD(Hours);
    FIELD(RestartIntevalHours);
}

DESCRIBE(OfferConfig::StartEndDate, OfferConfig::IDuration) {
    FIELD(StartDate);
    FIELD(EndDate);
}

DESCRIBE(OfferConfig, ConfigAssetWithInApp) {
    FIELD(Group);
    FIELD(Caption);
    FIELD(Description);
    FIELD(Condition).Optional();
    FIELD(Duration);
    FIELD(Icon).Optional();
    FIELD(CustomUI).Optional();
    FIELD(DailyReward).Optional();
    FIELD(Purchases);
    FIELD(Bonus);
}

namespace {

// Gives null for a price that is not paid through the store, which is how the callers below tell
// the two kinds apart.
ShopItemConfig::IInAppPrice* InAppPriceOf(const OfferConfig::Purchase& purchase) {
    return dynamic_cast<ShopItemConfig::IInAppPrice*>(purchase.Price.Get());
}

/// Whether the payload is the offer payload of that index.
bool HasIndexPayload(ShopItemConfig::IInAppPrice& price, int32_t index) {
    const auto* payload = dynamic_cast<const OfferConfig::InAppPayload*>(price.Payload().Get());
    return payload && payload->Index == index;
}

}

// Not a plain getter: an in-app price without a payload is given one here, with the first reward's
// caption as its id, and keeps it afterwards.
std::string OfferConfig::Purchase::Name() {
    ShopItemConfig::IInAppPrice* price = InAppPriceOf(*this);
    if (!price) {
        return "Undefined";
    }
    if (!price->Payload()) {
        auto payload = New<ShopItemConfig::IdPayload>();
        if (!Rewards.empty() && Rewards.front()) {
            payload->Id = Rewards.front()->Caption();
        }
        price->SetPayload(payload);
    }
    return price->Payload()->Payload();
}

bool OfferConfig::ByHours::CanRestart(const OffersComponent::Offer& offer, int32_t now) const {
    // The interval runs from the offer's end and must be fully over. With an end at 1000000 and an
    // interval of 24 hours, the sum is 1086400, so the first second that allows a restart is
    // 1086401.
    return offer.EndTimestamp + RestartIntevalHours * 3600 < now;
}

void OfferConfig::ByHours::CompletePurchase(OffersComponent::Offer& offer) const {
    const int32_t remain = offer.RemainTime();
    if (remain > 0) {
        // Takes the time left off the end, so an offer completed with 500 seconds remaining ends
        // 500 seconds earlier and its restart interval starts that much sooner. An offer already
        // over keeps its end.
        offer.EndTimestamp -= remain;
    }
}

bool OfferConfig::StartEndDate::CanRestart(const OffersComponent::Offer& offer, int32_t) const {
    // A dated offer does not run twice for the same dates; it can start again only once the
    // configured end date differs from the end stored in the offer.
    return offer.EndTimestamp != EndDate;
}

// Finds the purchase by comparing payload strings, but returns the index stored in the payload,
// not the loop position. Entries without an in-app price or a payload are skipped, and 0 is
// returned when nothing matches.
int32_t OfferConfig::GetPurchaseIndex(const std::string& payload) const {
    for (const Ref<Purchase>& purchase : Purchases) {
        ShopItemConfig::IInAppPrice* price = purchase ? InAppPriceOf(*purchase) : nullptr;
        if (!price || !price->Payload() || price->Payload()->Payload() != payload) {
            continue;
        }
        if (const auto* index = dynamic_cast<const InAppPayload*>(price->Payload().Get())) {
            return index->Index;
        }
    }
    return 0;
}

void OfferConfig::CompleteUnhandledPurchase(const Purchaser::Purchase& purchase) {
    const Ref<PlayerProfile> profile = IGetCurrentPlayer::Profile();
    if (!profile) {
        return;
    }
    const Ref<ReceivedRewards> received = profile->Offers().CompletePurchase(*this, GetPurchaseIndex(purchase.Payload));
    if (received) {
        UI::ShowRewards(received->GetList());
    }
}

// Brings the payloads in line with the order of Purchases, so it matters after entries are added
// or moved. If the purchase now at position 2 carries index 1, it gets a new payload with index 2
// and the change is logged. Matching payloads and prices outside the store are left alone.
void OfferConfig::ValidatePayloads() {
    for (size_t index = 0; index < Purchases.size(); ++index) {
        ShopItemConfig::IInAppPrice* price = Purchases[index] ? InAppPriceOf(*Purchases[index]) : nullptr;
        const int32_t position = static_cast<int32_t>(index);
        if (!price || HasIndexPayload(*price, position)) {
            continue;
        }
        auto payload = New<InAppPayload>();
        payload->Index = position;
        price->SetPayload(payload);
        Log::Error("Set payload " + payload->Payload());
    }
}

// Rejects content by throwing, and changes nothing itself. It applies the same index test as
// ValidatePayloads, so prices that method has gone through pass here as long as the order stays
// the same.
void OfferConfig::CheckContent() const {
    if (!Duration) {
        Throw("An offer needs its duration");
    }
    for (size_t index = 0; index < Purchases.size(); ++index) {
        ShopItemConfig::IInAppPrice* price = Purchases[index] ? InAppPriceOf(*Purchases[index]) : nullptr;
        if (price && !HasIndexPayload(*price, static_cast<int32_t>(index))) {
            Throw(Format("Purchase {0} is sold for real money and needs the offer payload of its index", index));
        }
    }
}

}

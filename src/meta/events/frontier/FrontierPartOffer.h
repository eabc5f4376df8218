#pragma once

#include "engine/object/Event.h"
#include "engine/object/Ref.h"

#include <cstdint>

namespace game {

class FrontierComponent;
class FrontierOfferConfig;
class ReceivedRewards;

/// The frontier's chain of real-money offers, one active at a time: a timed one gives way to the next when it runs
/// out, any one gives way when bought, and the last stays for good. Beside it, the daily gift of the offer screen.
class FrontierPartOffer final : public virtual Object {
public:
    explicit FrontierPartOffer(FrontierComponent& frontier) : _frontier(frontier) {}

    /// Raised when the chain moves.
    Event<> OnChanged;

    /// The offer at a place of the chain, the last one past its end; none without offers.
    Ref<FrontierOfferConfig> OfferAt(std::int32_t index) const;
    /// Moves the chain past the offers whose time ran out.
    void CheckExpired();
    Ref<FrontierOfferConfig> GetActiveOffer();
    /// Seconds the active offer has left; 0 for none or one without a time limit.
    std::int32_t OfferRemainTime();
    /// Grants a bought offer; the chain moves on when it was the active one.
    Ref<ReceivedRewards> BuyOffer(FrontierOfferConfig& offer);

    std::int32_t EntitledDays() const;
    std::int32_t DaysSinceCollect() const;
    /// The gifts due now: the square root of the days missed, at least one.
    std::int32_t ClaimableDailyGifts() const;
    bool CanCollectDailyGift() const { return ClaimableDailyGifts() > 0; }
    Ref<ReceivedRewards> CollectDailyGift();

private:
    FrontierComponent& _frontier;
};

}

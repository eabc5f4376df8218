#pragma once

#include "meta/cumulative_offer/CumulativeOfferConfig.h"
#include "meta/mail/MailboxConfig.h"
#include "meta/profile/ProfileComponentBase.h"

namespace game {

class ReceivedRewards;

/// The cumulative offer: once started it runs for its duration, and every real-money purchase meanwhile counts
/// towards its ladder of stages, collected in order once their thresholds are reached; a daily gift waits besides.
class CumulativeOfferComponent final
    : public ProfileComponentWithModel<CumulativeOfferComponent, CumulativeOfferConfig> {
public:
    /// Saved under "CumulativeOffer".
    class Model final : public ProfileComponentWithData::IData {
    public:
        int32_t PackGiftDay = 0;   ///< Day key of the last daily gift.
        int32_t Variant = 0;       ///< Variant counter.
        int32_t Element = -1;      ///< The current stage; 0 at the start of an offer.
        int32_t Segment = -1;      ///< The chosen ladder of the variant; -1 when none matched.
        int32_t Tiers = 0;         ///< The books' real spend at the start.
        int32_t EndTimestamp = 0;  ///< End of the offer, unix seconds; 0 until one started.
    };

    /// Spend since the offer started.
    int32_t Tier() const;
    int32_t Element() const { return Data().Element; }
    const std::vector<CumulativeOfferConfig::Element>* GetElements() const;
    /// None when the stage is past the ladder.
    const CumulativeOfferConfig::Element* GetElement(int32_t index) const;
    int32_t GetRemainTime() const;
    bool Activated() const;
    Ref<engine::Sprite> GetIcon() const;
    bool NeedShowBudge() const;
    bool CanCollectDailyGift() const;
    Ref<ReceivedRewards> CollectDailyGift();
    /// Starts the offer once per saved model, when the feature is open.
    void Update();
    void Activate(int32_t end);
    /// Grants the current stage and moves on; it does not compare the spend with the threshold.
    Ref<ReceivedRewards> OnCollect();
    bool IsFeatureUnlocked() const;

private:
    void SendCompensation();
};

/// Turns a compensation mail, which names a ladder and the spend reached, into the rewards of the stages from the
/// named one onward that the spend reached.
class CumulativeOfferCompensationProvider final : public MailboxConfig::IRewardsProvider {
public:
    static constexpr const char* Id = "CumulativeOfferCompensation";

    /// The mail's payload.
    struct Data {
        int32_t Variant = 0;
        int32_t Element = 0;
        int32_t Tier = 0;  ///< The spend reached, not a stage threshold.
        int32_t Segment = 0;
    };

    std::string Source() const override { return "CumulativeOffer"; }
    RewardList GetRewards(const std::string& payload, bool consume) override;
};

}

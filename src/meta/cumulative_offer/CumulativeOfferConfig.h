#pragma once

#include "engine/reflect/Asset.h"

#include <cstdint>
#include <vector>

namespace engine {
class Sprite;
}

namespace game {

class FeatureConfig;
class IQuestCondition;
class IReward;

/// The cumulative offer: for a limited time every real-money purchase counts towards a ladder of stages with spend
/// thresholds, and a daily gift waits on the offer screen.
class CumulativeOfferConfig final : public Asset {
public:
    /// A stage: its rewards, collected once the spend since the start reaches Tier.
    struct Element {
        std::vector<Ref<IReward>> Rewards;
        int32_t Tier = 0;  ///< In the unit of the purchase books' real spend.
    };

    /// A ladder aimed at the players who meet its condition; none counts as met.
    struct Segment {
        Ref<IQuestCondition> Condition;
        std::vector<Element> Elements;
    };

    /// One variant: the button's icon and its ladders.
    struct Variant {
        Ref<engine::Sprite> Icon;
        std::vector<Segment> Segments;
    };

    Ref<FeatureConfig> Feature;
    int32_t DurationSeconds = 0;
    Ref<IReward> PackDailyGift;
    std::vector<Variant> Variants;

    /// The stages of a segment of the variant that the counter stands for; none when either is missing.
    const std::vector<Element>* GetElements(int32_t variant, int32_t segment) const;
    /// The variant that the counter stands for; none without variants.
    const Variant* GetVariant(int32_t variant) const;
};

}

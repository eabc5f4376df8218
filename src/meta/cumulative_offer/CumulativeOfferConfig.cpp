/*
 * Binds the offer's config fields for reflection and resolves a saved variant counter and segment
 * index to a ladder of stages. Both lookups return pointers into the config's own vectors, or null
 * when there is nothing to point to.
 */
#include "meta/cumulative_offer/CumulativeOfferConfig.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/quests/IQuestCondition.h"
#include "meta/rewards/IReward.h"

namespace game {

DESCRIBE(CumulativeOfferConfig::Element) {
    FIELD(Rewards).Optional();
    FIELD(Tier);
}

DESCRIBE(CumulativeOfferConfig::Segment) {
    FIELD(Condition).Optional();
    FIELD(Elements);
}

DESCRIBE(CumulativeOfferConfig::Variant) {
    FIELD(Icon).Optional();
    FIELD(Segments);
}

DESCRIBE(CumulativeOfferConfig, Asset) {
    FIELD(Feature).Optional();
    FIELD(DurationSeconds);
    FIELD(PackDailyGift).Optional();
    FIELD(Variants);
}

const CumulativeOfferConfig::Variant* CumulativeOfferConfig::GetVariant(int32_t variant) const {
    const int32_t count = static_cast<int32_t>(Variants.size());
    if (count == 0) {
        return nullptr;
    }
    // Wraps a counter of any size. With three variants, 4 gives index 1; -1 leaves a remainder of
    // -1, which the next line turns into 2.
    const int32_t index = variant % count;
    return &Variants[index < 0 ? index + count : index];
}

const std::vector<CumulativeOfferConfig::Element>* CumulativeOfferConfig::GetElements(int32_t variant,
                                                                                      int32_t segment) const {
    const Variant* found = GetVariant(variant);
    // A segment of -1, saved when no condition matched, ends here as null.
    if (!found || segment < 0 || segment >= static_cast<int32_t>(found->Segments.size())) {
        return nullptr;
    }
    return &found->Segments[segment].Elements;
}

}

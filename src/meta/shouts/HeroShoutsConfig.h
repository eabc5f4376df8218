#pragma once

#include "engine/reflect/Asset.h"
#include "meta/shouts/HeroShoutMoment.h"

#include <map>
#include <optional>
#include <vector>

namespace game {

class HeroSingleShoutConfig;

/// The hero's shouts on the main screen: how often and how long, and the shouts of each moment weighted by the
/// campaign level, with the weight of saying nothing. Content: configs/HeroShouts/HeroShoutsConfig.
class HeroShoutsConfig final : public Asset {
public:
    /// A weight that holds from a campaign level on.
    struct ShoutWeight {
        int Level = 0;
        float Weight = 0.0f;
    };

    struct ShoutWithWeight {
        std::vector<ShoutWeight> Weights;
        Ref<HeroSingleShoutConfig> Shout;  ///< None for the entry that says nothing.

        /// The weight of the last entry at or below the level; 0 below the first.
        float GetWeightFor(int levelIndex) const;
    };

    struct ShoutsAtMoment {
        HeroShoutMoment Moment = HeroShoutMoment::Other;
        std::vector<ShoutWeight> NoneShoutWeights;
        std::vector<ShoutWithWeight> Shouts;
    };

    int ShowInterval = 120;  ///< Trusted seconds between a hidden bubble, or an attempt, and the next attempt.
    float ShowTime = 9.0f;
    float PauseBeforeFirstShout = 0.0f;
    std::vector<ShoutsAtMoment> ShoutsAtMoments;

    /// None for a moment without shouts, or when the draw says nothing.
    Ref<HeroSingleShoutConfig> GetRandomShoutFor(HeroShoutMoment moment, int levelIndex);
    void CheckCached();
    static std::vector<ShoutWeight> CheckCopyShoutWeights(const std::vector<ShoutWeight>& weights);
    /// Refuses what would never end: a period or time that is not positive.
    void CheckContent() const;

private:
    std::optional<std::map<HeroShoutMoment, std::vector<ShoutWithWeight>>> _cachedShouts;
};

}

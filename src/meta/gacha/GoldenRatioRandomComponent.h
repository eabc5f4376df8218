#pragma once

#include "engine/object/OrderedMap.h"
#include "meta/profile/ProfileComponentBase.h"

#include <string>
#include <vector>

namespace game {

class GoldenRatioRandom;

/// The player's named low-discrepancy sequences. Each seed holds one number in [0, 1); a draw returns it and moves it
/// on by the golden ratio, so that the draws of one seed fall evenly over [0, 1) and survive restarts with the save.
class GoldenRatioRandomComponent final : public ProfileComponentWithModel<GoldenRatioRandomComponent> {
public:
    /// Saved under "GoldenRatioRandom" as two parallel lists.
    class Model final : public ProfileComponentWithData::IData {
    public:
        engine::OrderedMap<std::string, float> Seeds;  ///< Not saved as such.
        std::vector<std::string> SeedsKeys;
        std::vector<float> SeedsValues;

        void BeforeWrite();
        /// Pairs as many positions as both lists have; a repeated key keeps its last value.
        void AfterRead();
    };

    /// A source over the seed; the seed itself is made by its first draw.
    Ref<GoldenRatioRandom> Get(const std::string& id) const;
    /// The seed's number, which then moves on by the golden ratio. A new seed starts at a clock-seeded number.
    float NextFloat(const std::string& seedId);
};

}

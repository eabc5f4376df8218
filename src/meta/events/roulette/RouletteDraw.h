#pragma once

#include "core/random/ProbabilityByRange.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace game {

/// The plain weighted draw that the three roulettes share: every entry of a list takes part with its Weight, and an
/// entry whose weight is not positive stays in the list, keeps its index, and is never drawn.
class RouletteDraw final {
public:
    /// A sampler over the indexes of the list, leaving one index out when asked.
    template <class Entry>
    static ProbabilityByRange<std::int32_t> Sampler(const std::vector<Entry>& list,
                                                    std::optional<std::int32_t> except = std::nullopt) {
        ProbabilityByRange<std::int32_t> sampler;
        for (std::int32_t index = 0; index < static_cast<std::int32_t>(list.size()); ++index) {
            if (except && *except == index) {
                continue;
            }
            const float weight = static_cast<float>(list[static_cast<std::size_t>(index)].Weight);
            if (weight > 0) {
                sampler.Add(index, weight);
            }
        }
        return sampler;
    }

    /// One index drawn by weight with a new default random source; none when no entry has a positive weight.
    static std::optional<std::int32_t> Draw(const ProbabilityByRange<std::int32_t>& sampler) {
        if (sampler.Count() == 0) {
            return std::nullopt;
        }
        return sampler.Get();
    }

    template <class Entry>
    static std::optional<std::int32_t> DrawIndex(const std::vector<Entry>& list) {
        return Draw(Sampler(list));
    }
};

}

#pragma once

#include <cstdint>
#include <string>

namespace game {

class FeatureConfig;

/// The popup that offers a race's start, as both races keep it: when it was first offered, and how that offer lapses
/// while no race runs.
class RaceStartOffer final {
public:
    /// The popup was shown: the event's gate counts it shown, and the first offer's moment is kept.
    static void MarkShown(const FeatureConfig* feature, std::int32_t& offeredAt);
    /// While no race runs, an offer older than `expireSeconds` is dropped and `cancelEvent` sent.
    static void ExpireIfStale(bool idle, std::int32_t expireSeconds, const std::string& cancelEvent,
                              std::int32_t& offeredAt);
};

}

#pragma once

#include "engine/object/OrderedMap.h"
#include "meta/heroes/EvolveBonusConfig.h"

#include <cstdint>
#include <vector>

namespace game {

class EvolveConfig;

/// The evolve bonuses by id and the schedule of the periodic ones, made once from the configuration.
class EvolveBonusesCache final {
public:
    /// One listing of a periodic bonus: the evolve level of its first level-up and the period after it.
    struct PeriodicBonusData {
        int32_t FirstLevelUp = 0;
        int32_t LevelUpPeriod = 1;
    };

    engine::OrderedMap<int32_t, Ref<EvolveBonusConfig>> AllBonusesById;
    engine::OrderedMap<int32_t, Ref<EvolveBonusConfig>> RegularBonusesById;
    engine::OrderedMap<int32_t, std::vector<PeriodicBonusData>> PeriodicBonusesData;
    /// The periodic bonuses in schedule order, other bonuses first, one entry a listing.
    std::vector<std::pair<Ref<EvolveBonusConfig>, PeriodicBonusData>> PeriodicOrder;

    /// Other bonus i first levels at F + i·S every (A + 1)·S levels; special bonus j takes the last segment of cycle
    /// j, then every C cycles.
    void Initialize(const EvolveConfig& config);
};

}

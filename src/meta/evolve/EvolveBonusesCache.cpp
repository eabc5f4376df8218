/*
 * Turns the configuration's bonus lists into lookups by id and a level schedule. Initialize
 * empties all four containers before filling them, so it can be run again.
 */
#include "meta/evolve/EvolveBonusesCache.h"

#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "meta/evolve/EvolveConfig.h"

namespace game {

namespace {

// Empty entries are skipped; for a repeated id the first bonus stays and an error is logged.
void AddById(engine::OrderedMap<int32_t, Ref<EvolveBonusConfig>>& map,
             const std::vector<Ref<EvolveBonusConfig>>& list) {
    for (const Ref<EvolveBonusConfig>& bonus : list) {
        if (!bonus) {
            continue;
        }
        if (map.Contains(bonus->Id)) {
            Log::Error(Format("Evolve bonus id {0} is used twice", bonus->Id));
            continue;
        }
        map[bonus->Id] = bonus;
    }
}

}

void EvolveBonusesCache::Initialize(const EvolveConfig& config) {
    AllBonusesById.clear();
    RegularBonusesById.clear();
    PeriodicBonusesData.clear();
    PeriodicOrder.clear();
    AddById(AllBonusesById, config.AllBonuses);
    AddById(RegularBonusesById, config.RegularBonuses);
    const int32_t segment = config.LevelsInSegment;
    const int32_t others = static_cast<int32_t>(config.OtherBonuses.size());
    const int32_t specials = static_cast<int32_t>(config.SpecialBonuses.size());
    // With segments of 5, a first level of 3, two others and two specials, a cycle is 15 levels.
    // The others start at 3 and 8 and repeat every 15; the specials start at 13 and 28 and repeat
    // every 30.
    const int32_t cycle = segment * (others + 1);
    auto add = [&](const Ref<EvolveBonusConfig>& bonus, PeriodicBonusData data) {
        if (bonus) {
            // A bonus listed twice gets two records under its id.
            PeriodicBonusesData[bonus->Id].push_back(data);
            PeriodicOrder.emplace_back(bonus, data);
        }
    };
    for (int32_t index = 0; index < others; ++index) {
        add(config.OtherBonuses[static_cast<size_t>(index)],
            {.FirstLevelUp = config.FirstPeriodicBonusLevelUp + index * segment, .LevelUpPeriod = cycle});
    }
    for (int32_t index = 0; index < specials; ++index) {
        add(config.SpecialBonuses[static_cast<size_t>(index)],
            {.FirstLevelUp = config.FirstPeriodicBonusLevelUp + others * segment + index * cycle,
             .LevelUpPeriod = specials * cycle});
    }
}

}

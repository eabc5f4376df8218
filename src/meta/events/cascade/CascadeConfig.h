#pragma once

#include "meta/events/EventActiveByTimeConfig.h"
#include "meta/events/cascade/CascadeInAppConfig.h"
#include "meta/events/cascade/CascadeTypeConfig.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class CascadeUI;

/// The cascade event: its screen, the product of the paid track and its price tiers with the two sales, the league
/// captions and icons of its leaderboard, and the variants, one of which each launch runs by its number.
class CascadeConfig final : public EventActiveByTimeConfig {
public:
    /// The captions (localisation keys) and icons of the event leaderboard's leagues.
    struct LeaguesConfig {
        std::vector<std::string> Captions;
        std::vector<Ref<Sprite>> Icons;
    };

    Handle<CascadeUI> UI;
    Ref<CascadeInAppConfig> InAppConfig;
    std::int32_t Tier = 0;
    std::int32_t SaleTier1 = 0;
    std::int32_t SaleTier2 = 0;
    std::int32_t SaleStageThreshold = 30;
    LeaguesConfig Leagues;
    std::vector<Ref<CascadeTypeConfig>> Variants;

    /// |num| modulo the number of variants; 0 without variants.
    int VariantIndexAt(int num) const;
    /// The variant of launch num; none without variants.
    Ref<CascadeTypeConfig> VariantAt(int num) const;
};

}

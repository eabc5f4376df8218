#pragma once

#include "battle/runtime/hud/UltimatesConfig.h"
#include "battle/units/effects/IUnitDrop.h"

#include <cstdint>

namespace game {

/// Stands in for a frontier battle's ultimate drop: every spawned enemy carries a gold drop, with a chance.
class FrontierGoldDropCreator final : public IUltimateDropCreator {
public:
    /// What one creator gives out during a battle.
    class Instance final : public IGetUltimateDrop {
    public:
        Instance(Ref<IUnitDrop> drop, std::int32_t probability) : Drop(std::move(drop)), Probability(probability) {}

        Ref<IUnitDrop> Drop;
        std::int32_t Probability;  ///< Percent.

        std::vector<Ref<IUnitDrop>> Get() override;
    };

    Ref<IUnitDrop> Drop;
    std::int32_t Probability = 100;  ///< Percent.

    FrontierGoldDropCreator();
    Ref<IGetUltimateDrop> Create() override;
};

}

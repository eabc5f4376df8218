#pragma once

#include "engine/reflect/Asset.h"

namespace game {

/// The rewards of the main campaign's levels. Today it holds the cut of a lost battle's gold.
// TODO(rewards): the level rewards, boss chest, event coins and enemy drops of the whole table.
class LevelsRewardConfig final : public Asset {
public:
    /// Times the gold of a lost battle; the result is granted when it reaches 1.
    float LoseGoldRewardPenaltyCoeffitient = 0.0f;

    void CheckContent() const;
};

}

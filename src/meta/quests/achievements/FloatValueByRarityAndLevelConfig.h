#pragma once

#include "core/math/MinMax.h"
#include "engine/reflect/Asset.h"

#include <vector>

namespace game {

/// A table of numbers by rarity and level, filled from a spreadsheet with one line standing for Step levels.
class FloatValueByRarityAndLevelConfig : public Asset {
public:
    /// One rarity's column: a value a level.
    struct Values {
        std::vector<float> List;
    };

    MinMaxInt Columns;  ///< The first and the past-the-last spreadsheet column, one a rarity.
    int FromLine = 0;   ///< The first spreadsheet line of values.
    std::vector<Values> ValuesByRarity;
    int Step = 1;          ///< Levels a spreadsheet line stands for.
    int RarityOffset = 0;  ///< Added to a rarity before the lookup.

    /// Both indexes clamped into the table; 0 without rarities or levels.
    float Get(int rarity, int level) const;
    /// With Step above 1, Step entries a value, in straight steps toward the next value; the last value keeps the
    /// slope before it, and a single value stays flat.
    std::vector<float> TransformList(const std::vector<float>& values) const;
};

}

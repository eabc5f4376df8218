/*
 * Looks up a number by rarity and level, and stretches sparse values into a longer list. Get reads
 * the stored columns as they are and never calls TransformList, so any stretching has to happen
 * before a list is stored.
 */
#include "meta/quests/achievements/FloatValueByRarityAndLevelConfig.h"

#include "engine/reflect/Describe.h"
#include "meta/heroes/ClampedEntry.h"

namespace game {

DESCRIBE(FloatValueByRarityAndLevelConfig::Values) {
    FIELD(List);
}

DESCRIBE(FloatValueByRarityAndLevelConfig, Asset) {
    FIELD(Columns);
    FIELD(FromLine);
    FIELD(ValuesByRarity);
    FIELD(Step);
    FIELD(RarityOffset);
}

float FloatValueByRarityAndLevelConfig::Get(int rarity, int level) const {
    const Values* column = ClampedEntry(ValuesByRarity, rarity + RarityOffset);
    if (!column) {
        return 0.0f;
    }
    const float* value = ClampedEntry(column->List, level);
    return value ? *value : 0.0f;
}

std::vector<float> FloatValueByRarityAndLevelConfig::TransformList(const std::vector<float>& values) const {
    if (Step <= 1) {
        return values;
    }
    std::vector<float> stepped;
    stepped.reserve(values.size() * static_cast<size_t>(Step));
    for (size_t k = 0; k < values.size(); ++k) {
        const float a = values[k];
        float slope = 0.0f;
        // {10, 20, 40} with Step 2 gives 10, 15, 20, 30, 40, 50: the last value has no successor
        // and reuses the slope of 20 before it.
        if (k + 1 < values.size()) {
            slope = values[k + 1] - a;
        } else if (k > 0) {
            slope = a - values[k - 1];
        }
        for (int i = 0; i < Step; ++i) {
            stepped.push_back(a + slope / static_cast<float>(Step) * static_cast<float>(i));
        }
    }
    return stepped;
}

}

#pragma once

#include "core/random/ObjectGenerator.h"

namespace game {

/// A generator with a limited number of rolls, each of which draws a random number of items.
template <class T>
class BudgetObjectGenerator : public ObjectGenerator<T> {
public:
    int MinItemInDropCount;
    int MaxItemInDropCount;  ///< Included.
    int MaxRollCount;        ///< The rolls left.

    BudgetObjectGenerator(IProbabilityTable<T>& table, int maxRollCount, int minCount, int maxCount,
                          bool disableDuplicates)
        : ObjectGenerator<T>(table, 1, false, disableDuplicates),
          MinItemInDropCount(minCount),
          MaxItemInDropCount(maxCount),
          MaxRollCount(maxRollCount) {}

    bool CanGenerate() const { return MaxRollCount >= 1 && !this->Ranges.empty(); }

    /// Spends one roll; gives nothing when none is left.
    std::vector<T> GenerateItems(IRandom& rand) override {
        if (MaxRollCount < 1) {
            return {};
        }
        this->MaxCount = rand.NextInt(MinItemInDropCount, MaxItemInDropCount + 1);
        --MaxRollCount;
        return ObjectGenerator<T>::GenerateItems(rand);
    }
};

}

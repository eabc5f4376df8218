/*
 * Draws weighted random items from a private, shrinking copy of a table. The constructors copy the
 * entries into TableProxy, and Init gives each one with a positive probability a Range. Each draw
 * then lays the ranges end to end by their current weights, picks the one that holds a random
 * value, and lets Consume take the amount off it. Prepare sets a filter and a modifier, which stay
 * in force for later draws until it is called again.
 */
#pragma once

#include "core/containers/LazySequence.h"
#include "core/random/ProbabilityTable.h"
#include "engine/object/Log.h"

namespace game {

/// Draws items from copies of a table's entries, for one job: entries and the count of draws are used up as it goes.
/// A draw that fails is logged and gives the zero value.
template <class T>
class ObjectGenerator : public virtual Object {
public:
    using Items = std::vector<T>;

    /// An entry's stretch of [0, MaxProbability).
    struct Range {
        float Begin = 0.0f;
        float Probability = 0.0f;
        // Starts at the entry's MaxAmount; Consume lowers it.
        int RemainAmount = 0;
        Ref<ObjectProbability<T>> Obj;
    };

    /// The generator's own copy of a table.
    struct ProbabilityTableProxy {
        bool RandomAmount = false;
        ObjectProbabilities<T> Probabilities;

        static ProbabilityTableProxy Create(const ObjectProbabilities<T>& entries, bool randomAmount) {
            ProbabilityTableProxy proxy{randomAmount, {}};
            for (const auto& entry : entries) {
                if (entry) {
                    proxy.Probabilities.push_back(entry->GetCopy());
                }
            }
            return proxy;
        }
    };

    std::vector<Range> Ranges;
    ProbabilityTableProxy TableProxy;
    // The sum of the weights at the last Recalculate.
    float MaxProbability = 0.0f;
    int MaxCount;            ///< The draws left for GenerateItems.
    bool WithRepeat;         ///< An entry stays drawable after its amount is used up.
    bool DisableDuplicates;  ///< An item that was already generated has no weight.
    Ref<ProbabilitySelector<T>> Filter;
    Ref<ProbabilityModifier<T>> Modifier;

    ObjectGenerator(IProbabilityTable<T>& table, int maxCount, bool withRepeat, bool disableDuplicates)
        : ObjectGenerator(ProbabilityTableProxy::Create(table.GetProbabilities(), table.HasRandomAmount()), maxCount,
                          withRepeat, disableDuplicates) {}

    ObjectGenerator(const ObjectProbabilities<T>& entries, int maxCount, bool withRepeat, bool disableDuplicates)
        : ObjectGenerator(ProbabilityTableProxy::Create(entries, false), maxCount, withRepeat, disableDuplicates) {}

    ObjectGenerator(ProbabilityTableProxy proxy, int maxCount, bool withRepeat, bool disableDuplicates)
        : TableProxy(std::move(proxy)),
          MaxCount(maxCount),
          WithRepeat(withRepeat),
          DisableDuplicates(disableDuplicates) {
        Init();
    }

    /// Returns whether anything can be drawn under this filter and modifier.
    bool Prepare(Ref<ProbabilitySelector<T>> filter, Ref<ProbabilityModifier<T>> modifier) {
        Filter = std::move(filter);
        Modifier = std::move(modifier);
        // Weighs without generated items, so the answer leaves duplicates out of account.
        Recalculate({});
        return std::ranges::any_of(Ranges, [](const Range& range) { return range.Probability > 0; });
    }

    /// Spends MaxCount. Draws that fail are spent too, and left out.
    virtual Items GenerateItems(IRandom& rand) {
        Items items;
        if (!CheckNotEmpty()) {
            return items;
        }
        // Ranges can run out first: with MaxCount 5, no repeats and two entries of amount 1, two
        // successful draws leave MaxCount at 3.
        for (; MaxCount > 0 && !Ranges.empty(); --MaxCount) {
            // Passing the items so far is what lets DisableDuplicates work; it does not remember
            // items from earlier calls.
            T item = GenerateItem(rand, items);
            if (!(item == T{})) {
                items.push_back(std::move(item));
            }
        }
        return items;
    }

    // Does not lower MaxCount, but fails when that is 0.
    virtual T GenerateItem(IRandom& rand, const Items& generatedItems = {}) {
        const auto range = DrawRange(rand, generatedItems);
        return range == Ranges.end() ? T{} : Consume(range, 1);
    }

    virtual std::pair<T, int> GenerateItemWithAmount(IRandom& rand, const Items& generatedItems = {}) {
        const auto range = DrawRange(rand, generatedItems);
        if (range == Ranges.end()) {
            return {};
        }
        int amount = range->Obj->Specify();
        if (TableProxy.RandomAmount) {
            // The remaining amount is passed along, since earlier draws may have used up part of
            // the entry.
            amount = range->Obj->Randomize(rand, range->RemainAmount);
        }
        return {Consume(range, amount), amount};
    }

    /// The entries that are not used up.
    LazySequence<Ref<ObjectProbability<T>>> GetAllObjects() const {
        // Runs while the caller reads the sequence, so the generator must outlive it. Drawing in
        // between can erase a range and shift the later ones, which makes the loop skip an entry.
        for (std::size_t i = 0; i < Ranges.size(); ++i) {
            co_yield Ranges[i].Obj;
        }
    }

private:
    using RangeIterator = typename std::vector<Range>::iterator;

    void Init() {
        for (const auto& entry : TableProxy.Probabilities) {
            // Entries left out here get no Range, so a Modifier cannot bring them back.
            if (entry->GetProbability() > 0) {
                Ranges.push_back({.RemainAmount = entry->MaxAmount(), .Obj = entry});
            }
        }
    }

    bool CheckNotEmpty() const {
        const bool isEmpty = MaxCount == 0 || Ranges.empty();
        if (isEmpty) {
            Log::Error("[ObjectGenerator] Empty generation list");
        }
        return !isEmpty;
    }

    float WeightOf(ObjectProbability<T>& entry, const Items& generatedItems) const {
        float weight = entry.GetProbability();
        if (Modifier) {
            // The modifier's result replaces the entry's own probability; it is not multiplied
            // with it.
            weight = static_cast<float>(Modifier->GetProbability(entry));
        }
        const bool isFiltered = Filter && !Filter->ShouldSelect(entry);
        const bool isDuplicate =
            DisableDuplicates && std::count(generatedItems.begin(), generatedItems.end(), entry.Obj) > 0;
        return isFiltered || isDuplicate ? 0.0f : weight;
    }

    // Repeated for each draw, because generated items and erased ranges change the layout. Weights
    // of 2, 0 and 3 give the begins 0, 2 and 2 and a sum of 5.
    void Recalculate(const Items& generatedItems) {
        MaxProbability = 0.0f;
        for (Range& range : Ranges) {
            range.Begin = MaxProbability;
            range.Probability = WeightOf(*range.Obj, generatedItems);
            MaxProbability += range.Probability;
        }
    }

    /// A boundary belongs to the later range.
    RangeIterator DrawRange(IRandom& rand, const Items& generatedItems) {
        if (!CheckNotEmpty()) {
            return Ranges.end();
        }
        Recalculate(generatedItems);
        const float value = rand.NextFloat() * MaxProbability;
        const auto hit = std::ranges::find_if(Ranges, [value](const Range& range) {
            // With those weights a random 0.5 gives 2.5 and hits the third range. A range of
            // weight 0 is empty and cannot be hit, so nothing is found when all weights are 0.
            return range.Begin <= value && value < range.Begin + range.Probability;
        });
        if (hit == Ranges.end()) {
            Log::Warning("[ObjectGenerator] all ranges have zero probability");
        }
        return hit;
    }

    T Consume(RangeIterator range, int amount) {
        // Copied out first, because erasing invalidates the iterator.
        T item = range->Obj->Obj;
        range->RemainAmount -= amount;
        // With 3 remaining, taking 2 leaves 1 and the range stays; taking 1 more erases it. Under
        // WithRepeat the amount may fall below 0 without effect here.
        if (!WithRepeat && range->RemainAmount < 1) {
            Ranges.erase(range);
        }
        return item;
    }
};

}

#pragma once

#include "core/extensions/DebugText.h"
#include "core/random/SystemRandom.h"
#include "engine/object/Log.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace game {

/// The weighted random table of the whole game. A draw without a source makes a new unseeded one.
template <class T>
class ProbabilityByRange {
public:
    std::vector<T> Elements;
    std::vector<float> Probabilities;  ///< Running sums of the weights; the last is the total.

    ProbabilityByRange() = default;
    explicit ProbabilityByRange(const std::vector<std::pair<T, float>>& weighted) {
        for (const auto& [element, weight] : weighted) {
            Add(element, weight);
        }
    }

    int Count() const { return static_cast<int>(Elements.size()); }

    void Clear() {
        Elements.clear();
        Probabilities.clear();
    }

    /// Refuses a weight of 0 or less.
    bool Add(T element, float weight) {
        if (weight <= 0) {
            return false;
        }
        Elements.push_back(std::move(element));
        Probabilities.push_back((Probabilities.empty() ? 0 : Probabilities.back()) + weight);
        return true;
    }

    /// Removes the first equal element.
    bool Remove(const T& element) {
        const auto found = std::find(Elements.begin(), Elements.end(), element);
        if (found == Elements.end()) {
            return false;
        }
        const auto index = found - Elements.begin();
        const float weight = WeightAt(index);
        Elements.erase(found);
        for (auto later = Probabilities.erase(Probabilities.begin() + index); later != Probabilities.end(); ++later) {
            *later -= weight;
        }
        return true;
    }

    /// One draw; a boundary belongs to the earlier element. Throws for an empty table.
    T Get(Handle<IRandom> random = {}) const {
        const float share = random ? random->NextFloat() : SystemRandom().NextFloat();
        if (Elements.empty()) {
            throw std::out_of_range("The probability table is empty");
        }
        const float threshold = share * Probabilities.back();
        for (std::size_t i = 0; i < Elements.size(); ++i) {
            if (threshold <= Probabilities[i]) {
                return Elements[i];
            }
        }
        Log::Error("Failed caluclation");
        return Elements.front();
    }

    T GetAndRemove(Handle<IRandom> random = {}) {
        T element = Get(random);
        Remove(element);
        return element;
    }

    /// Draws up to amount elements and removes them from the table.
    std::vector<T> Get(int amount, Handle<IRandom> random = {}) {
        std::vector<T> drawn;
        for (int i = 0; i < amount && !Elements.empty(); ++i) {
            drawn.push_back(GetAndRemove(random));
        }
        return drawn;
    }

    std::string ToString() const {
        if (Elements.empty()) {
            return "EMPTY TABLE";
        }
        std::string text = "Probability Table for " + TypeOf<T>().Name() + ":";
        for (std::size_t i = 0; i < Elements.size(); ++i) {
            text += Format("\nObject: [{0}] Weight: <b>{1}</b>", DebugText<T>(Elements[i]), WeightAt(i));
        }
        return text;
    }

private:
    float WeightAt(std::size_t index) const {
        return Probabilities[index] - (index > 0 ? Probabilities[index - 1] : 0);
    }
};

}

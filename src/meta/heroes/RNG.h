#pragma once

#include "engine/math/Random.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace game {

/// The engine's shared random source, with scoped seeds: a seeded stretch of draws repeats, and the draws after it
/// go on as if it had never been.
class RNG final {
public:
    /// Seeds the shared source until it goes, then puts the source's earlier state back.
    class ScopedSeedHolder final {
    public:
        explicit ScopedSeedHolder(int seed);
        ~ScopedSeedHolder();
        ScopedSeedHolder(const ScopedSeedHolder&) = delete;
        ScopedSeedHolder& operator=(const ScopedSeedHolder&) = delete;

    private:
        engine::Random::State _kept;
    };

    [[nodiscard]] static ScopedSeedHolder ScopedSeed(int seed) { return ScopedSeedHolder(seed); }
    /// Both ends included.
    static float Range(float start, float endInclusive);
    /// The end excluded.
    static int32_t Range(int32_t start, int32_t endExclusive);

    /// One entry picked uniformly; none from an empty list.
    template <class T>
    static const T* GetByRNG(const std::vector<T>& list) {
        if (list.empty()) {
            return nullptr;
        }
        return &list[static_cast<size_t>(Range(0, static_cast<int32_t>(list.size())))];
    }

    /// Fisher-Yates from the end, on the shared source; none is left alone, and one or no element draws nothing.
    template <class T>
    static void FisherYatesReshuffle(std::vector<T>* list) {
        if (!list) {
            return;
        }
        for (int32_t n = static_cast<int32_t>(list->size()); n >= 2; --n) {
            const int32_t j = Range(0, n);
            std::swap((*list)[static_cast<size_t>(j)], (*list)[static_cast<size_t>(n - 1)]);
        }
    }

    /// A reshuffled copy; none gives an empty list.
    template <class T>
    static std::vector<T> CreateFisherYatesReshuffled(const std::vector<T>* source) {
        std::vector<T> copy = source ? *source : std::vector<T>();
        FisherYatesReshuffle(&copy);
        return copy;
    }
};

}

#pragma once

#include "core/random/IRandom.h"

#include <algorithm>

namespace game {

template <class T>
class ObjectGenerator;

/// One weighted entry of a table. A feature derives its own kind.
template <class T>
class ObjectProbability : public virtual Object {
public:
    T Obj{};

    /// The amount of one draw where amounts are random.
    virtual int Randomize(IRandom& rand, int remainAmount) { return 1; }
    /// The amount of one draw where amounts are fixed.
    virtual int Specify() { return 1; }
    /// How much of it may be drawn in all.
    virtual int MaxAmount() { return 1; }
    virtual float GetProbability() = 0;
    virtual Ref<ObjectProbability> GetCopy() = 0;
};

template <class T>
using ObjectProbabilities = std::vector<Ref<ObjectProbability<T>>>;

/// Decides which entries may be drawn.
template <class T>
class ProbabilitySelector : public virtual Object {
public:
    virtual bool ShouldSelect(ObjectProbability<T>& probability) = 0;
};

/// Selects what all of its selectors select, or any of them.
template <class T>
class ListProbabilitySelector final : public ProbabilitySelector<T> {
public:
    std::vector<Ref<ProbabilitySelector<T>>> Selectors;
    bool Any = false;

    bool ShouldSelect(ObjectProbability<T>& probability) override {
        const auto selects = [&probability](const auto& selector) { return selector->ShouldSelect(probability); };
        return Any ? std::ranges::any_of(Selectors, selects) : std::ranges::all_of(Selectors, selects);
    }
};

/// Gives entries a weight in place of their own.
template <class T>
class ProbabilityModifier : public virtual Object {
public:
    virtual int GetProbability(ObjectProbability<T>& probability) = 0;
};

/// A source of weighted entries.
template <class T>
class IProbabilityTable : public virtual Object {
public:
    /// Whether draws take their amounts from Randomize instead of Specify.
    virtual bool HasRandomAmount() = 0;
    virtual ObjectProbabilities<T> GetProbabilities(Handle<ProbabilitySelector<T>> customSelector = {}) = 0;
};

/// The base of a feature's own table. Include ObjectGenerator.h to derive from it.
template <class T>
class ProbabilityTable : public IProbabilityTable<T> {
public:
    bool RandomAmount = false;

    bool HasRandomAmount() override { return RandomAmount; }
    virtual bool IsValid(const T& obj) { return true; }

    virtual Ref<ObjectGenerator<T>> CreateObjectGenerator(bool withRepeat, int maxCount) {
        return New<ObjectGenerator<T>>(*this, maxCount, withRepeat, false);
    }
};

}

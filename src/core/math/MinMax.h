#pragma once

#include "engine/math/Vector2.h"
#include "engine/reflect/TypeInfo.h"

#include <set>
#include <vector>

namespace game {

class SubtractiveRandom;

/// A range of floats, both ends included. In content: [1, 3], or one number for both ends.
struct MinMax {
    float Min = 0.0f;
    float Max = 0.0f;

    MinMax() = default;
    MinMax(float min, float max) : Min(min), Max(max) {}
    explicit MinMax(Vector2 range) : MinMax(range.X, range.Y) {}
    virtual ~MinMax() = default;

    float Range() const { return Max - Min; }
    /// From the engine's global source.
    float GetRandom() const;
    float GetRandom(SubtractiveRandom& generator) const;
    float GetAvg() const;
    bool IsValueInRange(float value) const;

    virtual bool ShowMax() const;
    /// Raises Max to Min.
    virtual void Validate();
};

/// A range of floats that may be open upwards. In content an open one is written [1].
struct MinMaxOptional final : MinMax {
    bool UseMax = true;

    using MinMax::MinMax;

    bool ShowMax() const override;
    /// Without UseMax, Max becomes the largest float.
    void Validate() override;
    void AfterRead();
};

/// A range of integers, both ends included. In content: [1, 3], or one number for both ends.
struct MinMaxInt {
    int Min = 0;
    int Max = 0;

    MinMaxInt() = default;
    MinMaxInt(int min, int max) : Min(min), Max(max) {}
    virtual ~MinMaxInt() = default;

    int Range() const { return Max - Min; }
    /// From the engine's global source.
    int GetRandom() const;
    int GetRandomLastExclusive() const;
    int GetRandom(SubtractiveRandom& generator) const;
    float GetAvg() const;
    bool IsValueInRange(int value) const;
    /// In rising order.
    std::vector<int> GetValues(const std::set<int>& excluded = {}) const;

    /// Raises Max to Min.
    virtual void Validate();
    virtual bool ShowMax() const;
};

/// A range of integers that may be open upwards. In content an open one is written [1].
struct MinMaxOptionalInt final : MinMaxInt {
    bool UseMax = true;

    using MinMaxInt::MinMaxInt;

    /// Without UseMax, Max becomes the largest integer.
    void Validate() override;
    bool ShowMax() const override;
    void AfterRead();
};

}

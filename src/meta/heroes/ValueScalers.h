#pragma once

#include "core/values/Value.h"
#include "engine/math/Curve.h"

#include <cstdint>
#include <vector>

namespace game {

/// A float node whose value scales with the level of the shared scaling context.
class ValueScalerFloat : public ValueFloat {
public:
    float Get() override;
    virtual float GetScaled(int32_t level) = 0;
};

/// Offset + curve(level / MaxLevel) × Multiplier.
class CurveScaler final : public ValueScalerFloat {
public:
    engine::Curve Curve;
    Ref<IFloatValue> MaxLevel = Constant(100);
    Ref<IFloatValue> Multiplier = Constant(1);
    Ref<IFloatValue> Offset = Constant(1);

    float GetScaled(int32_t level) override;
    std::vector<Ref<IValue>> Inputs() override;
};

/// Offset + Multiplier × level / NormLevel.
class LinearScaler final : public ValueScalerFloat {
public:
    Ref<IFloatValue> NormLevel = Constant(100);
    Ref<IFloatValue> Multiplier = Constant(1);
    Ref<IFloatValue> Offset = Constant(1);

    float GetScaled(int32_t level) override;
    std::vector<Ref<IValue>> Inputs() override;
};

/// Offset + Multiplier × a logarithmic rise that reaches 1 at NormLevel, steeper for a smaller NormSpeed.
class LogarithmicScaler final : public ValueScalerFloat {
public:
    Ref<IFloatValue> NormLevel = Constant(100);
    Ref<IFloatValue> NormSpeed = Constant(0.05F);
    Ref<IFloatValue> Multiplier = Constant(1);
    Ref<IFloatValue> Offset = Constant(1);

    float GetScaled(int32_t level) override;
    std::vector<Ref<IValue>> Inputs() override;
};

/// Offset + Input × (level / NormLevel) ^ Pow.
class ExponentialScaler final : public ValueScalerFloat {
public:
    Ref<IFloatValue> NormLevel = Constant(100);
    Ref<IFloatValue> Pow = Constant(0.5F);
    Ref<IFloatValue> Input = Constant(1);
    Ref<IFloatValue> Offset = Constant(1);

    float GetScaled(int32_t level) override;
    std::vector<Ref<IValue>> Inputs() override;
};

/// A whole number a level, the last one past the end.
class IntegerTableFromLevel final : public ValueScalerFloat {
public:
    std::vector<int32_t> Values;

    float GetScaled(int32_t level) override;
    std::vector<Ref<IValue>> Inputs() override { return {}; }
};

/// A number a level, the last one past the end.
class FloatTableFromLevel final : public ValueScalerFloat {
public:
    std::vector<float> Values;

    float GetScaled(int32_t level) override;
    std::vector<Ref<IValue>> Inputs() override { return {}; }
};

/// The value of the context's rarity, the last one for a rarity past the end.
class SelectFromRarity final : public ValueScalerFloat {
public:
    std::vector<Ref<IFloatValue>> RarityValues;

    float GetScaled(int32_t level) override;
    std::vector<Ref<IValue>> Inputs() override;
};

/// The input value of the shared scaling context.
class ValueFromScalingContext final : public ValueFloatWithoutInputs {
public:
    float Get() override;
};

/// A uniform random number between Min and Max.
class MetaFloatRange final : public ValueFloat {
public:
    Ref<IFloatValue> Min = Constant(0);
    Ref<IFloatValue> Max = Constant(1);

    float Get() override;
    std::vector<Ref<IValue>> Inputs() override;
};

/// A uniform random number between 0 and 1.
class MetaFloatNormalizedRange final : public ValueFloatWithoutInputs {
public:
    float Get() override;
};

/// Input moved by a random amount of at most |Input × Deviation| either way.
class NormalizedDeviation final : public ValueFloat {
public:
    Ref<IFloatValue> Input = Constant(1);
    Ref<IFloatValue> Deviation = Constant(0.05F);

    float Get() override;
    std::vector<Ref<IValue>> Inputs() override;
};

}

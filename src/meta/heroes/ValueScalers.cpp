/*
 * Implements float nodes that compute their result anew on each Get. The scalers take the level
 * from the shared scaling context and pass it to GetScaled, where their parameters, themselves
 * nodes, are evaluated. The other nodes read the context's input or draw random numbers. The
 * context must therefore be set before scaling nodes are evaluated. Inputs lists the child nodes
 * that a node evaluates.
 */
#include "meta/heroes/ValueScalers.h"

#include "engine/math/Random.h"
#include "engine/reflect/Describe.h"
#include "meta/heroes/ClampedEntry.h"
#include "meta/heroes/ScalingContext.h"

#include <algorithm>

namespace game {

DESCRIBE(ValueScalerFloat, IFloatValue) {}

DESCRIBE(CurveScaler, ValueScalerFloat) {
    FIELD(Curve);
    FIELD(MaxLevel);
    FIELD(Multiplier);
    FIELD(Offset);
}

DESCRIBE(LinearScaler, ValueScalerFloat) {
    FIELD(NormLevel);
    FIELD(Multiplier);
    FIELD(Offset);
}

DESCRIBE(LogarithmicScaler, ValueScalerFloat) {
    FIELD(NormLevel);
    FIELD(NormSpeed);
    FIELD(Multiplier);
    FIELD(Offset);
}

DESCRIBE(ExponentialScaler, ValueScalerFloat) {
    FIELD(NormLevel);
    FIELD(Pow);
    FIELD(Input);
    FIELD(Offset);
}

DESCRIBE(IntegerTableFromLevel, ValueScalerFloat) {
    FIELD(Values);
}

DESCRIBE(FloatTableFromLevel, ValueScalerFloat) {
    FIELD(Values);
}

DESCRIBE(SelectFromRarity, ValueScalerFloat) {
    FIELD(RarityValues);
}

DESCRIBE(ValueFromScalingContext, IFloatValue) {}

DESCRIBE(MetaFloatRange, IFloatValue) {
    FIELD(Min);
    FIELD(Max);
}

DESCRIBE(MetaFloatNormalizedRange, IFloatValue) {}

DESCRIBE(NormalizedDeviation, IFloatValue) {
    FIELD(Input);
    FIELD(Deviation);
}

float ValueScalerFloat::Get() {
    return GetScaled(ScalingUtils::Context().Level);
}

float CurveScaler::GetScaled(int32_t level) {
    // MaxLevel normalises the level before the curve is sampled: level 50 of 100 samples it at
    // 0.5.
    const float curve = ScalingUtils::GetValueScaledByCurve(level, Curve, Evaluate(MaxLevel));
    return Evaluate(Offset) + curve * Evaluate(Multiplier);
}

std::vector<Ref<IValue>> CurveScaler::Inputs() {
    return {MaxLevel, Multiplier, Offset};
}

float LinearScaler::GetScaled(int32_t level) {
    // With the defaults, level 50 gives 1 + 1 × 50 / 100 = 1.5. Levels above NormLevel keep
    // rising, as nothing is clamped.
    return Evaluate(Offset) + Evaluate(Multiplier) * static_cast<float>(level) / Evaluate(NormLevel);
}

std::vector<Ref<IValue>> LinearScaler::Inputs() {
    return {NormLevel, Multiplier, Offset};
}

float LogarithmicScaler::GetScaled(int32_t level) {
    // The rise is computed for a value of 1 so that Multiplier can scale it afterwards. With the
    // defaults, level 50 gives about 1 + 0.79 = 1.79.
    const float rise = ScalingUtils::GetValueScaledLogarithmic(1.0F, level, Evaluate(NormLevel), Evaluate(NormSpeed));
    return Evaluate(Offset) + Evaluate(Multiplier) * rise;
}

std::vector<Ref<IValue>> LogarithmicScaler::Inputs() {
    return {NormLevel, NormSpeed, Multiplier, Offset};
}

float ExponentialScaler::GetScaled(int32_t level) {
    // With the defaults, level 25 rises by the square root of 0.25, so the result is 1 + 0.5 =
    // 1.5.
    const float rise = ScalingUtils::GetValueScaledExponential(1.0F, level, Evaluate(NormLevel), Evaluate(Pow));
    return Evaluate(Offset) + Evaluate(Input) * rise;
}

std::vector<Ref<IValue>> ExponentialScaler::Inputs() {
    return {NormLevel, Pow, Input, Offset};
}

float IntegerTableFromLevel::GetScaled(int32_t level) {
    // The level is the index itself, without the minus one used for stars: level 1 reads the
    // second entry. An empty table gives 0.
    const int32_t* value = ClampedEntry(Values, level);
    return value ? static_cast<float>(*value) : 0.0F;
}

float FloatTableFromLevel::GetScaled(int32_t level) {
    const float* value = ClampedEntry(Values, level);
    return value ? *value : 0.0F;
}

float SelectFromRarity::GetScaled(int32_t) {
    // An empty list has to leave here, since the clamping below would still produce index 0.
    if (RarityValues.empty()) {
        return 0;
    }
    const int32_t last = static_cast<int32_t>(RarityValues.size()) - 1;
    // The level is ignored and the rarity's number is the index, so the order of RarityValues must
    // follow the enumeration. With three values, a rarity numbered 5 takes index 2.
    const int32_t index = std::min(static_cast<int32_t>(ScalingUtils::Context().Rarity), last);
    return Evaluate(RarityValues[static_cast<size_t>(std::max(index, 0))]);
}

std::vector<Ref<IValue>> SelectFromRarity::Inputs() {
    return {RarityValues.begin(), RarityValues.end()};
}

float ValueFromScalingContext::Get() {
    return ScalingUtils::Context().InputFloat;
}

float MetaFloatRange::Get() {
    // Two calls in a row can differ; a caller that needs a stable roll must keep the result.
    return engine::Random::Range(Evaluate(Min), Evaluate(Max));
}

std::vector<Ref<IValue>> MetaFloatRange::Inputs() {
    return {Min, Max};
}

float MetaFloatNormalizedRange::Get() {
    return engine::Random::Range(0.0F, 1.0F);
}

float NormalizedDeviation::Get() {
    return ScalingUtils::GetValueWithNormalizedDeviation(Evaluate(Input), Evaluate(Deviation));
}

std::vector<Ref<IValue>> NormalizedDeviation::Inputs() {
    return {Input, Deviation};
}

}

/*
 * Computes the float results of a value graph by pulling: Get reads the operand slots through
 * Evaluate, where an empty slot counts as 0, and combines them. Inputs returns the same slots, so
 * that tree walks such as ExportAll reach the operand nodes. Nothing is stored between calls, so a
 * random operand is drawn again at each Get.
 */
#include "core/values/FloatNodes.h"

#include "engine/math/Random.h"
#include "engine/reflect/Describe.h"

#include <cmath>

namespace game {

DESCRIBE(FloatListOperator, IFloatValue) {
    FIELD(Operands);
}

std::vector<Ref<IValue>> FloatListOperator::Inputs() {
    // Uses the iterator-range constructor, which converts each float reference to a reference to
    // the base node type.
    return {Operands.begin(), Operands.end()};
}

DESCRIBE(FloatConstant, IFloatValue) {
    FIELD(Value);
}

float FloatConstant::Get() {
    return Value;
}

DESCRIBE(FloatAngle, IFloatValue) {
    FIELD(Value);
}

float FloatAngle::Get() {
    return Value;
}

DESCRIBE(FloatNormalizedValue, IFloatValue) {
    FIELD(Value);
}

float FloatNormalizedValue::Get() {
    return Value;
}

DESCRIBE(FloatAssign, IFloatValue) {
    FIELD(Value);
}

float FloatAssign::Get() {
    return Evaluate(Value);
}

std::vector<Ref<IValue>> FloatAssign::Inputs() {
    return {Value};
}

DESCRIBE(FloatNegative, IFloatValue) {
    FIELD(Value);
}

float FloatNegative::Get() {
    return -Evaluate(Value);
}

std::vector<Ref<IValue>> FloatNegative::Inputs() {
    return {Value};
}

DESCRIBE(FloatCurveEvaluate, IFloatValue) {
    FIELD(Curve);
    FIELD(Time);
}

float FloatCurveEvaluate::Get() {
    return Curve.Evaluate(Evaluate(Time));
}

std::vector<Ref<IValue>> FloatCurveEvaluate::Inputs() {
    return {Time};
}

DESCRIBE(FloatMultiply, FloatListOperator) {}

float FloatMultiply::Get() {
    // Starting from 1 keeps the first operand unchanged; one empty slot turns a finite product
    // into 0.
    float product = 1.0f;
    for (const Ref<IFloatValue>& operand : Operands) {
        product *= Evaluate(operand);
    }
    return product;
}

DESCRIBE(FloatDivide, FloatListOperator) {}

float FloatDivide::Get() {
    // Operands 24, 4 and 3 give 24 / 4 = 6, then 6 / 3 = 2; a single operand comes back unchanged.
    float quotient = Operands.empty() ? 0.0f : Evaluate(Operands.front());
    for (std::size_t i = 1; i < Operands.size(); ++i) {
        quotient /= Evaluate(Operands[i]);
    }
    return quotient;
}

DESCRIBE(Add, FloatListOperator) {}

float Add::Get() {
    float sum = 0.0f;
    for (const Ref<IFloatValue>& operand : Operands) {
        sum += Evaluate(operand);
    }
    return sum;
}

DESCRIBE(FloatPow, IFloatValue) {
    FIELD(Base);
    FIELD(Exp);
}

float FloatPow::Get() {
    // Read in its own statement because C++ leaves the order of call arguments open, and operands
    // that draw random numbers depend on it.
    const float base = Evaluate(Base);
    return std::pow(base, Evaluate(Exp));
}

std::vector<Ref<IValue>> FloatPow::Inputs() {
    return {Base, Exp};
}

DESCRIBE(FloatRange, IFloatValue) {
    FIELD(Min);
    FIELD(Max);
}

float FloatRange::Get() {
    // Min is read before Max, in the order that Inputs gives.
    const float min = Evaluate(Min);
    return Random::Range(min, Evaluate(Max));
}

std::vector<Ref<IValue>> FloatRange::Inputs() {
    return {Min, Max};
}

DESCRIBE(FloatNormalizedRange, IFloatValue) {}

float FloatNormalizedRange::Get() {
    return Random::Value();
}

}

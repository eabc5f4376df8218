#pragma once

#include "core/values/Value.h"
#include "engine/math/Curve.h"

namespace game {

/// The base of the nodes that fold a list of operands, first to last.
class FloatListOperator : public ValueFloat {
public:
    std::vector<Ref<IFloatValue>> Operands = {Constant(0.0f), Constant(0.0f)};

    std::vector<Ref<IValue>> Inputs() override;
};

/// A fixed number.
class FloatConstant final : public ValueFloatWithoutInputs {
public:
    float Value = 0.0f;

    FloatConstant() = default;
    explicit FloatConstant(float value) : Value(value) {}

    float Get() override;
};

/// A fixed angle.
class FloatAngle final : public ValueFloatWithoutInputs {
public:
    float Value = 0.0f;

    float Get() override;
};

/// A fixed number between 0 and 1.
class FloatNormalizedValue final : public ValueFloatWithoutInputs {
public:
    float Value = 0.0f;

    float Get() override;
};

/// The value of its operand.
class FloatAssign final : public ValueFloat {
public:
    Ref<IFloatValue> Value = Constant(1.0f);

    float Get() override;
    std::vector<Ref<IValue>> Inputs() override;
};

/// Minus its operand.
class FloatNegative final : public ValueFloat {
public:
    Ref<IFloatValue> Value = Constant(0.0f);

    float Get() override;
    std::vector<Ref<IValue>> Inputs() override;
};

/// A curve's value at a time.
class FloatCurveEvaluate final : public ValueFloat {
public:
    engine::Curve Curve;
    Ref<IFloatValue> Time = Constant(1.0f);

    float Get() override;
    std::vector<Ref<IValue>> Inputs() override;
};

/// The product of its operands; 1 without any.
class FloatMultiply final : public FloatListOperator {
public:
    float Get() override;
};

/// The first operand divided by each of the others in turn; 0 without any. A divisor of 0 is not guarded.
class FloatDivide final : public FloatListOperator {
public:
    float Get() override;
};

/// The sum of its operands.
class Add final : public FloatListOperator {
public:
    float Get() override;
};

/// Base to the power of Exp.
class FloatPow final : public ValueFloat {
public:
    Ref<IFloatValue> Base = Constant(0.0f);
    Ref<IFloatValue> Exp = Constant(0.0f);

    float Get() override;
    std::vector<Ref<IValue>> Inputs() override;
};

/// A new draw of the global random source between its operands.
class FloatRange final : public ValueFloat {
public:
    Ref<IFloatValue> Min = Constant(0.0f);
    Ref<IFloatValue> Max = Constant(1.0f);

    float Get() override;
    std::vector<Ref<IValue>> Inputs() override;
};

/// A new draw of the global random source between 0 and 1.
class FloatNormalizedRange final : public ValueFloatWithoutInputs {
public:
    float Get() override;
};

}

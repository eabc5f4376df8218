#pragma once

#include "core/values/IValueGetter.h"

namespace game {

namespace ValueGetters {

/// The operands of a combinator. Having none at all, unlike an empty list, logs an error and gives 0.
using Operands = std::optional<std::vector<Ref<IValueGetter>>>;

/// The value with its sign turned.
class Negative final : public IValueGetter {
public:
    Ref<IValueGetter> Value;

    float Get() override;
};

/// 1 / Value, and 0 for 0.
class Reciprocal final : public IValueGetter {
public:
    Ref<IValueGetter> Value;

    float Get() override;
};

/// The percentage reduction that cancels a percentage bonus: 25 gives -20.
class InversePercentBonus final : public IValueGetter {
public:
    Ref<IValueGetter> Value;

    float Get() override;
};

/// The sum of its operands; 0 for an empty list.
class Sum final : public IValueGetter {
public:
    Operands Getters = Operands(std::in_place);

    float Get() override;
};

/// The product of its operands; 1 for an empty list.
class Mult final : public IValueGetter {
public:
    Operands Getters = Operands(std::in_place);

    float Get() override;
};

/// The first operand divided by each of the others. A zero divisor is logged and skipped.
class Division final : public IValueGetter {
public:
    Operands Getters = Operands(std::in_place);

    float Get() override;
};

/// The largest operand; the lowest float for an empty list.
class Max final : public IValueGetter {
public:
    Operands Values = Operands(std::in_place);

    float Get() override;
};

/// The smallest operand; the largest float for an empty list.
class Min final : public IValueGetter {
public:
    Operands Values = Operands(std::in_place);

    float Get() override;
};

/// The value rounded up to a 32-bit integer.
class CeilToInt final : public IValueGetter {
public:
    Ref<IValueGetter> Value;

    float Get() override;
};

/// The value kept within limits, of which the lower is tested first.
class Clamp final : public IValueGetter {
public:
    float Min = 0.0f;
    float Max = 0.0f;
    Ref<IValueGetter> Value;

    float Get() override;
};

}

}

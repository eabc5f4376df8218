/*
 * Computes numbers from other getters, so that configured values can be nested into formulas.
 * Operands are evaluated anew at every Get and no result is kept, so a change in what they read
 * shows at the next call. The list combinators fold from left to right, starting from a neutral
 * value or, in Division, from the first operand.
 */
#include "battle/behaviours/vocabulary/getters/ArithmeticGetters.h"

#include "engine/math/Math.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"

namespace game {

namespace {

float InvalidUsage(const char* message) {
    Log::Error(message);
    return 0.0f;
}

}

DESCRIBE(ValueGetters::Negative, IValueGetter) {
    FIELD(Value);
}

float ValueGetters::Negative::Get() {
    return -Value->Get();
}

DESCRIBE(ValueGetters::Reciprocal, IValueGetter) {
    FIELD(Value);
}

float ValueGetters::Reciprocal::Get() {
    const float value = Value->Get();
    // Only an exact zero is caught; a very small value still gives a very large result.
    return value == 0.0f ? 0.0f : 1.0f / value;
}

DESCRIBE(ValueGetters::InversePercentBonus, IValueGetter) {
    FIELD(Value);
}

float ValueGetters::InversePercentBonus::Get() {
    const float bonus = Value->Get();
    // A bonus of 25 gives -2500 / 125 = -20, and 125 reduced by 20 percent is 100 again.
    return -100.0f * bonus / (bonus + 100.0f);
}

DESCRIBE(ValueGetters::Sum, IValueGetter) {
    FIELD(Getters);
}

float ValueGetters::Sum::Get() {
    if (!Getters) {
        return InvalidUsage("Invalid usage of Sum Getters");
    }
    float sum = 0.0f;
    for (const Ref<IValueGetter>& getter : *Getters) {
        sum += getter->Get();
    }
    return sum;
}

DESCRIBE(ValueGetters::Mult, IValueGetter) {
    FIELD(Getters);
}

float ValueGetters::Mult::Get() {
    if (!Getters) {
        return InvalidUsage("Invalid usage of Mult Getters");
    }
    float product = 1.0f;
    for (const Ref<IValueGetter>& getter : *Getters) {
        product *= getter->Get();
    }
    return product;
}

DESCRIBE(ValueGetters::Division, IValueGetter) {
    FIELD(Getters);
}

float ValueGetters::Division::Get() {
    // An empty list is refused here too, unlike in the other combinators, because front() needs an
    // element.
    if (!Getters || Getters->empty()) {
        return InvalidUsage("Invalid usage of Division Getters");
    }
    float quotient = Getters->front()->Get();
    // Operands 100, 5, 0 and 2 give 20 after the 5, stay at 20 with a logged error at the 0, and
    // end at 10.
    for (const Ref<IValueGetter>& getter : std::span(*Getters).subspan(1)) {
        const float divisor = getter->Get();
        if (divisor == 0.0f) {
            Log::Error("Division by zero");
        } else {
            quotient /= divisor;
        }
    }
    return quotient;
}

DESCRIBE(ValueGetters::Max, IValueGetter) {
    FIELD(Values);
}

float ValueGetters::Max::Get() {
    if (!Values) {
        return InvalidUsage("Invalid usage of Max Getters");
    }
    // The start must be lowest(), the most negative float. min() is the smallest positive normal
    // one, and would win over operands that are all negative.
    float largest = std::numeric_limits<float>::lowest();
    for (const Ref<IValueGetter>& getter : *Values) {
        largest = std::max(largest, getter->Get());
    }
    return largest;
}

DESCRIBE(ValueGetters::Min, IValueGetter) {
    FIELD(Values);
}

float ValueGetters::Min::Get() {
    if (!Values) {
        return InvalidUsage("Invalid usage of Min Getters");
    }
    float smallest = std::numeric_limits<float>::max();
    for (const Ref<IValueGetter>& getter : *Values) {
        smallest = std::min(smallest, getter->Get());
    }
    return smallest;
}

DESCRIBE(ValueGetters::CeilToInt, IValueGetter) {
    FIELD(Value);
}

float ValueGetters::CeilToInt::Get() {
    if (!Value) {
        return InvalidUsage("Invalid usage of Ceil Getters");
    }
    return static_cast<float>(Math::CeilToInt(Value->Get()));
}

DESCRIBE(ValueGetters::Clamp, IValueGetter) {
    FIELD(Min);
    FIELD(Max);
    FIELD(Value);
}

float ValueGetters::Clamp::Get() {
    // The limits are plain numbers, so Value is the one part that is evaluated at each call.
    return Math::Clamp(Value->Get(), Min, Max);
}

}

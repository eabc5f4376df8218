/*
 * Defines the getters that supply numbers to configuration, and the short forms in which content
 * writes them.
 */
#include "battle/behaviours/vocabulary/ValueGetters.h"

#include "battle/behaviours/vocabulary/ContentShorthands.h"
#include "engine/math/Random.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Json.h"

namespace game {

DESCRIBE(IValueGetter) {
    type.Shorthand([](const Json& value) {
        if (value.IsNumber()) {
            return Json::MakeObject({{"$type", "ValueGetters::Value"}, {"value", value}});
        }
        // Only a pair is a range. A list of another length goes on to Expand, which gets no list
        // kind here and returns the empty result.
        if (value.IsArray() && value.Size() == 2) {
            return Json::MakeObject(
                {{"$type", "ValueGetters::RandomValue"}, {"Min", value.At(0)}, {"Max", value.At(1)}});
        }
        return ContentShorthands::Expand(value, "ValueGetters");
    });
}

DESCRIBE(ValueGetters::Value, IValueGetter) {
    FIELD(value);
}

float ValueGetters::Value::Get() {
    return value;
}

DESCRIBE(ValueGetters::RandomValue, IValueGetter) {
    FIELD(Min);
    FIELD(Max);
}

// Nothing is stored, so two reads of the same getter may differ.
float ValueGetters::RandomValue::Get() {
    return Random::Range(Min, Max);
}

DESCRIBE(ValueGetters::Percent, IValueGetter) {
    FIELD(Value);
}

float ValueGetters::Percent::Get() {
    return Value;
}

DESCRIBE(ValueGetters::Infinite, IValueGetter) {}

float ValueGetters::Infinite::Get() {
    // Being finite, it still gives 0 when multiplied by 0, where an infinity would give NaN.
    return std::numeric_limits<float>::max();
}

}

/*
 * Describes a number with a random spread for content, including two shorthand spellings, and
 * turns it into a single draw whose bounds depend on RandomType.
 */
#include "core/random/RandomRangeFloat.h"

#include "engine/math/Random.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE_ENUM(RandomRangeType, AbsoluteRandom, RelativeRandom, Range);

DESCRIBE(RandomRangeFloat) {
    FIELD(Value);
    FIELD(RandomType);
    FIELD(Random);
    // A bare 5 becomes Value 5 with Random 0, so both bounds are 5; [1, 3] becomes Value 1 with
    // Random 3 as the other bound.
    type.Shorthand([](const Json& value) -> Json {
        if (value.IsNumber()) {
            return Json::MakeObject({{"Value", value}, {"RandomType", "AbsoluteRandom"}, {"Random", 0}});
        }
        if (value.IsArray() && value.Size() == 2) {
            return Json::MakeObject({{"Value", value.At(0)}, {"RandomType", "Range"}, {"Random", value.At(1)}});
        }
        return {};
    });
}

float RandomRangeFloat::Sample() const {
    switch (RandomType) {
    case RandomRangeType::AbsoluteRandom:
        return engine::Random::Range(Value - Random, Value + Random);
    case RandomRangeType::RelativeRandom:
        // With Value 10 and Random 0.2 the bounds are 8 and 12.
        return engine::Random::Range(Value - Value * Random, Value + Value * Random);
    case RandomRangeType::Range:
        return engine::Random::Range(Value, Random);
    }
    throw std::out_of_range("Unknown random range type " + EnumName(RandomType));
}

}

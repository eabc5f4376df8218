/*
 * Reads ranges from content, then draws from them, averages them and tests values against them. A
 * shorthand function first rewrites a number or an array as an object with named fields, and for
 * the open-ended kinds it also derives UseMax from the array's length. AfterRead fills in the Max
 * that an open range leaves out, so IsValueInRange needs no special case for it.
 */
#include "core/math/MinMax.h"

#include "core/random/RandomExtensions.h"
#include "engine/math/Random.h"
#include "engine/reflect/Describe.h"

#include <algorithm>
#include <limits>

namespace game {
namespace {

Json ExpandRange(const Json& value) {
    if (value.IsNumber()) {
        return Json::MakeObject({{"Min", value}, {"Max", value}});
    }
    if (value.IsArray() && value.Size() == 2) {
        return Json::MakeObject({{"Min", value.At(0)}, {"Max", value.At(1)}});
    }
    // Any other shape, such as an array of three, yields an empty Json.
    return {};
}

Json ExpandOptionalRange(const Json& value) {
    // Has to come before ExpandRange, which rejects a one-element array. [1] becomes Min 1 with
    // UseMax false.
    if (value.IsArray() && value.Size() == 1) {
        return Json::MakeObject({{"Min", value.At(0)}, {"UseMax", false}});
    }
    Json closed = ExpandRange(value);
    if (closed.IsObject()) {
        closed.Set("UseMax", true);
    }
    return closed;
}

}

DESCRIBE(MinMax) {
    FIELD(Min);
    FIELD(Max);
    type.Shorthand(ExpandRange);
}

DESCRIBE(MinMaxOptional, MinMax) {
    FIELD(UseMax);
    type.Shorthand(ExpandOptionalRange);
}

DESCRIBE(MinMaxInt) {
    FIELD(Min);
    FIELD(Max);
    type.Shorthand(ExpandRange);
}

DESCRIBE(MinMaxOptionalInt, MinMaxInt) {
    FIELD(UseMax);
    type.Shorthand(ExpandOptionalRange);
}

float MinMax::GetRandom() const {
    return Random::Range(Min, Max);
}

float MinMax::GetRandom(SubtractiveRandom& generator) const {
    return RandomExtensions::Next(generator, Min, Max);
}

float MinMax::GetAvg() const {
    return (Min + Max) * 0.5f;
}

bool MinMax::IsValueInRange(float value) const {
    return Min <= value && value <= Max;
}

bool MinMax::ShowMax() const {
    return true;
}

void MinMax::Validate() {
    Max = std::max(Min, Max);
}

bool MinMaxOptional::ShowMax() const {
    return UseMax;
}

void MinMaxOptional::Validate() {
    Max = UseMax ? std::max(Min, Max) : std::numeric_limits<float>::max();
}

void MinMaxOptional::AfterRead() {
    // Only an open range is completed here; a closed one keeps the Max it was read with.
    if (!UseMax) {
        Validate();
    }
}

int MinMaxInt::GetRandom() const {
    // The integer Range leaves out its upper bound, so one is added to let Max itself come up: 1
    // and 3 draw from 1, 2 and 3.
    return Random::Range(Min, Max + 1);
}

int MinMaxInt::GetRandomLastExclusive() const {
    return Random::Range(Min, Max);
}

int MinMaxInt::GetRandom(SubtractiveRandom& generator) const {
    return generator.Next(Min, Max + 1);
}

float MinMaxInt::GetAvg() const {
    return static_cast<float>(Min + Max) / 2.0f;
}

bool MinMaxInt::IsValueInRange(int value) const {
    return Min <= value && value <= Max;
}

std::vector<int> MinMaxInt::GetValues(const std::set<int>& excluded) const {
    std::vector<int> values;
    // The counter is wider than int so that it can step past a Max of the largest int and end the
    // loop. A Min above Max gives an empty list.
    for (std::int64_t value = Min; value <= Max; ++value) {
        if (!excluded.contains(static_cast<int>(value))) {
            values.push_back(static_cast<int>(value));
        }
    }
    return values;
}

void MinMaxInt::Validate() {
    Max = std::max(Min, Max);
}

bool MinMaxInt::ShowMax() const {
    return true;
}

void MinMaxOptionalInt::Validate() {
    Max = UseMax ? std::max(Min, Max) : std::numeric_limits<int>::max();
}

bool MinMaxOptionalInt::ShowMax() const {
    return UseMax;
}

void MinMaxOptionalInt::AfterRead() {
    if (!UseMax) {
        Validate();
    }
}

}

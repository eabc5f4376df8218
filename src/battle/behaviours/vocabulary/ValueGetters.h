#pragma once

#include "core/values/IValueGetter.h"

namespace game {

namespace ValueGetters {

/// A constant. In content, a bare number.
class Value final : public IValueGetter {
public:
    float value = 0.0f;

    explicit Value(float constant = 0.0f) : value(constant) {}
    float Get() override;
};

/// A draw of the global random source, both ends included. In content: [1, 3].
class RandomValue final : public IValueGetter {
public:
    float Min = 0.0f;
    float Max = 0.0f;

    float Get() override;
};

/// A constant that is meant as a percentage. It is not divided by 100.
class Percent final : public IValueGetter {
public:
    float Value = 0.0f;

    float Get() override;
};

/// The largest finite float.
class Infinite final : public IValueGetter {
public:
    float Get() override;
};

}

}

#pragma once

#include "core/values/Value.h"

namespace game {

/// The screen's width in pixels.
class FloatScreenWidth final : public ValueFloatWithoutInputs {
public:
    float Get() override;
};

/// The screen's height in pixels.
class FloatScreenHeight final : public ValueFloatWithoutInputs {
public:
    float Get() override;
};

/// A share of the screen's width, in pixels.
class FloatScreenWidthPart final : public ValueFloat {
public:
    Ref<IFloatValue> Part = Constant(1.0f);

    float Get() override;
    std::vector<Ref<IValue>> Inputs() override;
};

/// A share of the screen's height, in pixels.
class FloatScreenHeightPart final : public ValueFloat {
public:
    Ref<IFloatValue> Part = Constant(1.0f);

    float Get() override;
    std::vector<Ref<IValue>> Inputs() override;
};

/// (width, height, 0) of the screen, in pixels.
class Vector3ScreenResolution final : public ValueVector3WithoutInputs {
public:
    Vector3 Get() override;
};

/// A share of the screen's size on each axis, in pixels.
class Vector3ScreenResolutionPart final : public ValueVector3 {
public:
    Ref<IVector3Value> Part = Constant(Vector3::One);

    Vector3 Get() override;
    std::vector<Ref<IValue>> Inputs() override;
};

}

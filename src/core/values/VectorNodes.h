#pragma once

#include "core/values/Value.h"

namespace game {

/// A fixed 2D vector.
class Vector2Constant final : public ValueVector2WithoutInputs {
public:
    Vector2 Value;

    Vector2Constant() = default;
    Vector2Constant(float x, float y) : Value{x, y} {}

    Vector2 Get() override;
};

/// A fixed 3D vector.
class Vector3Constant final : public ValueVector3WithoutInputs {
public:
    Vector3 Value;

    Vector3Constant() = default;
    Vector3Constant(float x, float y, float z) : Value(x, y, z) {}

    Vector3 Get() override;
};

/// One of the six axis directions. In content: "X+", "Y+", "Z+", "X-", "Y-" or "Z-".
class Vector3Axis final : public ValueVector3WithoutInputs {
public:
    /// A vector that content names by its label.
    struct Axis : Vector3 {
        void ReadJson(const Json& json);
        Json WriteJson() const;
    };

    Axis Value;

    Vector3 Get() override;
};

/// One evaluation of its operand on all three axes.
class Vector3FromFloatUniform final : public ValueVector3 {
public:
    Ref<IFloatValue> Value = Constant(0.0f);

    Vector3 Get() override;
    std::vector<Ref<IValue>> Inputs() override;
};

/// A vector of three operands.
class Vector3FromFloat final : public ValueVector3 {
public:
    Ref<IFloatValue> X = Constant(0.0f);
    Ref<IFloatValue> Y = Constant(0.0f);
    Ref<IFloatValue> Z = Constant(0.0f);

    Vector3 Get() override;
    std::vector<Ref<IValue>> Inputs() override;
};

/// A vector with one component replaced.
class Vector3SetComponent final : public ValueVector3 {
public:
    enum class VectorComponent { X, Y, Z };

    Ref<IVector3Value> Vector = Constant(Vector3::Zero);
    VectorComponent Component = VectorComponent::X;
    Ref<IFloatValue> ComponentValue = Constant(0.0f);

    Vector3 Get() override;
    std::vector<Ref<IValue>> Inputs() override;
};

/// A new random point on the unit sphere.
class Vector3OnUnitSphere final : public ValueVector3WithoutInputs {
public:
    Vector3 Get() override;
};

}

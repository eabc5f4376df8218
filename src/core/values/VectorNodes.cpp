/*
 * Implements the nodes that yield vectors: constants, named axes, vectors built from float
 * operands, and random directions. Get evaluates its operands anew on each call and stores no
 * result, and Inputs hands out those same operands, so the two must be kept in step when an
 * operand is added.
 */
#include "core/values/VectorNodes.h"

#include "engine/math/Random.h"
#include "engine/reflect/Describe.h"

namespace game {
namespace {

// Both ReadJson and WriteJson search this table, so a new entry works in both directions.
constexpr std::pair<std::string_view, Vector3> Axes[] = {
    {"X+", Vector3::Right}, {"Y+", Vector3::Up},   {"Z+", Vector3::Forward},
    {"X-", Vector3::Left},  {"Y-", Vector3::Down}, {"Z-", Vector3::Back},
};

}

DESCRIBE_ENUM(Vector3SetComponent::VectorComponent, X, Y, Z);

void Vector3Axis::Axis::ReadJson(const Json& json) {
    if (json.IsNull()) {
        *this = {};
        return;
    }
    for (const auto& [label, direction] : Axes) {
        if (json.AsText() == label) {
            *this = {direction};
            return;
        }
    }
    Throw("Unknown axis " + json.AsText());
}

// Compares by value; a vector that equals none of the six directions gives an empty Json instead
// of an error.
Json Vector3Axis::Axis::WriteJson() const {
    for (const auto& [label, direction] : Axes) {
        if (direction == *this) {
            return label;
        }
    }
    return {};
}

DESCRIBE(Vector2Constant, IVector2Value) {
    FIELD(Value);
}

Vector2 Vector2Constant::Get() {
    return Value;
}

DESCRIBE(Vector3Constant, IVector3Value) {
    FIELD(Value);
}

Vector3 Vector3Constant::Get() {
    return Value;
}

DESCRIBE(Vector3Axis, IVector3Value) {
    FIELD(Value);
}

Vector3 Vector3Axis::Get() {
    return Value;
}

DESCRIBE(Vector3FromFloatUniform, IVector3Value) {
    FIELD(Value);
}

Vector3 Vector3FromFloatUniform::Get() {
    // Evaluated once, so an operand that changes from call to call still gives all three axes the
    // same number.
    const float value = Evaluate(Value);
    return {value, value, value};
}

std::vector<Ref<IValue>> Vector3FromFloatUniform::Inputs() {
    return {Value};
}

DESCRIBE(Vector3FromFloat, IVector3Value) {
    FIELD(X);
    FIELD(Y);
    FIELD(Z);
}

Vector3 Vector3FromFloat::Get() {
    const float x = Evaluate(X);
    const float y = Evaluate(Y);
    return {x, y, Evaluate(Z)};
}

std::vector<Ref<IValue>> Vector3FromFloat::Inputs() {
    return {X, Y, Z};
}

DESCRIBE(Vector3SetComponent, IVector3Value) {
    FIELD(Vector);
    FIELD(Component);
    FIELD(ComponentValue);
}

Vector3 Vector3SetComponent::Get() {
    const Vector3 vector = Evaluate(Vector);
    const float value = Evaluate(ComponentValue);
    // With Component Y and a value of 5, the vector (1, 2, 3) becomes (1, 5, 3).
    switch (Component) {
    case VectorComponent::X:
        return {value, vector.Y, vector.Z};
    case VectorComponent::Y:
        return {vector.X, value, vector.Z};
    case VectorComponent::Z:
        return {vector.X, vector.Y, value};
    }
    // Reached only when Component holds a number that is none of the enumerators.
    throw std::out_of_range("Unknown vector component " + EnumName(Component));
}

std::vector<Ref<IValue>> Vector3SetComponent::Inputs() {
    return {Vector, ComponentValue};
}

DESCRIBE(Vector3OnUnitSphere, IVector3Value) {}

Vector3 Vector3OnUnitSphere::Get() {
    return Random::OnUnitSphere();
}

}

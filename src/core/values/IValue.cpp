/*
 * Turns the short forms of content into full node descriptions and holds the shared helpers of
 * value graphs. Each DESCRIBE registers the shorthand for slots of its type, which yields an
 * object with a $type, or an empty Json if the form doesn't match. Constant fills an operand slot
 * by default, and Evaluate reads it.
 */
#include "core/values/IValue.h"

#include "core/values/FloatNodes.h"
#include "core/values/VectorNodes.h"
#include "engine/reflect/Describe.h"

namespace game {
namespace {

Json ExpandFloat(const Json& value) {
    if (value.IsNumber()) {
        return Json::MakeObject({{"$type", "FloatConstant"}, {"Value", value}});
    }
    if (value.IsArray() && value.Size() == 2) {
        // The ends are passed on as JSON, so an end may use a short form too: in [1, [2, 3]] the
        // upper end is itself a range.
        return Json::MakeObject({{"$type", "FloatRange"}, {"Min", value.At(0)}, {"Max", value.At(1)}});
    }
    return {};
}

Json ExpandVector(const char* type, const Json& value) {
    return value.IsNumber() || value.IsArray() ? Json::MakeObject({{"$type", type}, {"Value", value}}) : Json();
}

}

DESCRIBE(IValue) {
    type.Shorthand([](const Json& value) {
        // A slot for any node has only the shape to go by: [1, 2] becomes a random float range
        // here, but a vector in an IVector2Value slot.
        return value.IsArray() && value.Size() == 3 ? ExpandVector("Vector3Constant", value) : ExpandFloat(value);
    });
}

DESCRIBE(IFloatValue, IValue) {
    type.Shorthand(ExpandFloat);
}

DESCRIBE(IVector2Value, IValue) {
    type.Shorthand([](const Json& value) { return ExpandVector("Vector2Constant", value); });
}

DESCRIBE(IVector3Value, IValue) {
    type.Shorthand([](const Json& value) { return ExpandVector("Vector3Constant", value); });
}

std::string IValue::ToString() {
    return TypeInfo::Of(*this).Name();
}

void IValue::ExportAll() {
    // A node comes before its operands, and one that is reachable by two paths is exported twice.
    for (const Ref<IExportableValue>& value : AllOfType<IExportableValue>()) {
        value->Export();
    }
}

Ref<IFloatValue> Constant(float value) {
    return New<FloatConstant>(value);
}

Ref<IVector2Value> Constant(Vector2 value) {
    return New<Vector2Constant>(value.X, value.Y);
}

Ref<IVector3Value> Constant(Vector3 value) {
    return New<Vector3Constant>(value.X, value.Y, value.Z);
}

float Evaluate(const Ref<IFloatValue>& operand) {
    return operand ? operand->Get() : 0.0f;
}

Vector2 Evaluate(const Ref<IVector2Value>& operand) {
    return operand ? operand->Get() : Vector2::Zero;
}

Vector3 Evaluate(const Ref<IVector3Value>& operand) {
    return operand ? operand->Get() : Vector3::Zero;
}

std::string ValueFormatter::Format(std::string_view fmt, IValue& value) {
    auto* number = Cast<IFloatValue>(&value);
    // The format applies to floats alone; a vector ignores it.
    return number ? ToText(number->Get(), fmt) : value.ToString();
}

}

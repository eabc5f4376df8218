#pragma once

#include "core/values/Value.h"
#include "presentation/animation/TransformSpace.h"

namespace game {

/// Pushes a value into the scene.
template <class T>
class IValueExporter : public virtual Object {
public:
    virtual void Export(T value) = 0;
};

class FloatValueExporter : public IValueExporter<float> {};

/// Moves a transform by Amount times the weight.
class AddToPositionWeighted final : public FloatValueExporter {
public:
    TransformSpace Space = TransformSpace::Local;
    Handle<engine::Transform> Transform;
    Vector3 Amount;

    void Export(float weight) override;
};

/// Moves a transform that share of the way to Position; the weight is not clamped.
class SetPositionWeighted final : public FloatValueExporter {
public:
    TransformSpace Space = TransformSpace::Local;
    Handle<engine::Transform> Transform;
    Vector3 Position;

    void Export(float weight) override;
};

/// Passes its operand on, and gives it to the exporter when the graph is exported.
class ExportableFloatValue final : public ValueFloat, public virtual IExportableValue {
public:
    Ref<IFloatValue> Value = Constant(1.0f);
    Ref<FloatValueExporter> Exporter;

    float Get() override { return Evaluate(Value); }
    std::vector<Ref<IValue>> Inputs() override { return {Value}; }
    void Export() override;
};

}

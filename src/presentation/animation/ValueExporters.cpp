/*
 * Carries a computed float into the scene: ExportableFloatValue evaluates its operand and hands
 * the result, as a weight, to an exporter that moves a transform.
 */
#include "presentation/animation/ValueExporters.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(AddToPositionWeighted, FloatValueExporter) {
    FIELD(Space);
    FIELD(Transform);
    FIELD(Amount);
}

void AddToPositionWeighted::Export(float weight) {
    // Adds to the present position, so calls accumulate: with an Amount of 10, two calls at weight
    // 0.5 move it by 10.
    SetPositionIn(Space, *Transform, PositionIn(Space, *Transform) + Amount * weight);
}

DESCRIBE(SetPositionWeighted, FloatValueExporter) {
    FIELD(Space);
    FIELD(Transform);
    FIELD(Position);
}

void SetPositionWeighted::Export(float weight) {
    // Starts from the present position at each call: from 0 towards 10, weight 0.5 gives 5, then
    // 7.5.
    SetPositionIn(Space, *Transform, Vector3::LerpUnclamped(PositionIn(Space, *Transform), Position, weight));
}

DESCRIBE(ExportableFloatValue, IFloatValue) {
    FIELD(Value);
    FIELD(Exporter).Optional();
}

void ExportableFloatValue::Export() {
    if (Exporter) {
        Exporter->Export(Get());
    }
}

}

/*
 * Collects the exportable values below Value when it is added to a sequence; Export then exports
 * that stored list, which is empty until then.
 */
#include "presentation/animation/ValueClip.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(ValueClip, Clip) {
    FIELD(Value);
}

float ValueClip::AddToSequence(const Ref<Sequence>&, EndlessTweens&, float) {
    // Without this, adding the clip again would list the same values twice.
    ExportableValues.clear();
    for (const Ref<IExportableValue>& value : Value->AllOfType<IExportableValue>()) {
        ExportableValues.push_back(value);
    }
    return 0.0f;
}

void ValueClip::Export() const {
    for (const Ref<IExportableValue>& value : ExportableValues) {
        value->Export();
    }
}

}

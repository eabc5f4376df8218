#pragma once

#include "presentation/animation/Clip.h"

namespace game {

/// Gathers the exportable values of a value graph. It takes no time.
class ValueClip final : public Clip {
public:
    Ref<IValue> Value = Constant(1.0f);
    std::vector<Ref<IExportableValue>> ExportableValues;

    float AddToSequence(const Ref<Sequence>& sequence, EndlessTweens& endless, float previous) override;
    bool HideDuration() const override { return true; }
    void Export() const;
};

}

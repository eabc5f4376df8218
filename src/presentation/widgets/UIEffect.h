#pragma once

#include "engine/scene/Component.h"

namespace game {

/// A look laid over every graphic of its object and those below it; removing the component takes it off again.
class UIEffect final : public Component {
public:
    enum class EffectMode { None, Grayscale };

    EffectMode Mode() const { return _mode; }
    float Factor() const { return _factor; }
    /// Factor 1 is fully grey, 0 untouched.
    void Set(EffectMode mode, float factor);

    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenChildrenChanged() override;
    void WhenFieldsChanged() override;

private:
    DESCRIBED;

    void Apply(float grayscale) const;

    EffectMode _mode = EffectMode::None;
    float _factor = 0.0f;
};

}

#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Layout.h"

namespace engine {

/// Overrules what a layout group or a size fitter would measure of its object.
class LayoutElement final : public Component {
public:
    /// Whether the parent's group leaves the object alone.
    bool IsIgnored() const { return _ignore; }
    void SetIgnored(bool ignore);
    /// None goes back to the measured value.
    void SetMin(Axis axis, std::optional<float> size);
    void SetPreferred(Axis axis, std::optional<float> size);
    void SetFlexible(Axis axis, std::optional<float> weight);

    /// Whether it gives the object a size or a share of the spare room along the axis.
    bool Sizes(Axis axis) const;
    LayoutSize Overrule(std::optional<LayoutSize> measured, Axis axis) const;

    void WhenFieldsChanged() override;

private:
    DESCRIBED;

    struct Limits {
        std::optional<float> Min;
        std::optional<float> Max;
        std::optional<float> Preferred;
        std::optional<float> Flexible;
    };

    void WhenEnabled() override;
    void WhenDisabled() override;

    Limits _limits[2];
    bool _ignore = false;
};

}

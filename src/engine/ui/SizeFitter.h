#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Layout.h"

namespace engine {

enum class FittedSides { Height, Width, Both };

/// Gives its object the size that its content prefers. The rectangle grows around its pivot.
class SizeFitter final : public Component {
public:
    FittedSides Sides = FittedSides::Height;

    bool Fits(Axis axis) const;
    /// Sets the size along the axis now, if it is a fitted one.
    void Fit(Axis axis);

    void WhenFieldsChanged() override;

private:
    void WhenEnabled() override;
    void WhenRectChanged() override;
};

}

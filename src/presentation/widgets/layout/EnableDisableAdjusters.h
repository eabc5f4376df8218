#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace game {

/// Gives a rectangle one pair of anchors when it is enabled and another when it is disabled.
class SetAnchorOnEnableDisable final : public Component {
public:
    Handle<RectTransform> Transform;
    Vector2 EnableMin;
    Vector2 EnableMax;
    Vector2 DisableMin;
    Vector2 DisableMax;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
};

/// Shifts a rectangle for as long as it is enabled.
class SetOffsetPoistionOnEnableDisable final : public Component {
public:
    Handle<RectTransform> Transform;
    Vector3 Offset;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
};

/// Gives a rectangle one size when it is enabled and another when it is disabled.
class SetSizeOnEnableDisable final : public Component {
public:
    Handle<RectTransform> Transform;
    Vector2 EnableSize;
    Vector2 DisableSize;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
};

}

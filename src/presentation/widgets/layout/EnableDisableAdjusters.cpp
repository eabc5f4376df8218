/*
 * Changes a rectangle on enabling and again on disabling. Anchors and sizes are set to fixed
 * values, so what the rectangle had before is not restored, while the offset is relative to the
 * current position. Without a Transform nothing happens.
 */
#include "presentation/widgets/layout/EnableDisableAdjusters.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/RectTransform.h"

namespace game {

DESCRIBE(SetAnchorOnEnableDisable, Component) {
    FIELD(Transform).Optional();
    FIELD(EnableMin);
    FIELD(EnableMax);
    FIELD(DisableMin);
    FIELD(DisableMax);
}

DESCRIBE(SetOffsetPoistionOnEnableDisable, Component) {
    FIELD(Transform).Optional();
    FIELD(Offset);
}

DESCRIBE(SetSizeOnEnableDisable, Component) {
    FIELD(Transform).Optional();
    FIELD(EnableSize);
    FIELD(DisableSize);
}

void SetAnchorOnEnableDisable::WhenEnabled() {
    if (Transform) {
        Transform->SetAnchors(EnableMin, EnableMax);
    }
}

void SetAnchorOnEnableDisable::WhenDisabled() {
    if (Transform) {
        Transform->SetAnchors(DisableMin, DisableMax);
    }
}

void SetOffsetPoistionOnEnableDisable::WhenEnabled() {
    if (Transform) {
        Transform->SetLocalPosition(Transform->LocalPosition() + Offset);
    }
}

// Subtracts from the current position, so moves made in between survive: 10 shifted by 5 is 15,
// and if something then moves it to 20, disabling leaves it at 15.
void SetOffsetPoistionOnEnableDisable::WhenDisabled() {
    if (Transform) {
        Transform->SetLocalPosition(Transform->LocalPosition() - Offset);
    }
}

void SetSizeOnEnableDisable::WhenEnabled() {
    if (Transform) {
        Transform->SetSizeDelta(EnableSize);
    }
}

void SetSizeOnEnableDisable::WhenDisabled() {
    if (Transform) {
        Transform->SetSizeDelta(DisableSize);
    }
}

}

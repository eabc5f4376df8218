/*
 * Lays one image over the segment between two map points and picks its sprite by the state of the
 * step.
 */
#include "meta/campaign/stage_modes/metro/MetroMapLineUI.h"

#include "engine/math/Quaternion.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"

#include <cmath>
#include <numbers>

namespace game {

DESCRIBE(MetroMapLineUI, Component) {
    FIELD(LineImage).Optional();
    FIELD(PassedSprite);
    FIELD(AvailableSprite);
    FIELD(UnavailableSprite);
    FIELD(LineTransform).Optional();
    FIELD(LineWidth).Optional();
}

void MetroMapLineUI::SetData(Vector2 from, Vector2 to, MetroNodeState state) {
    Handle<engine::RectTransform> rect = LineTransform;
    if (!rect) {
        rect = GetComponent<engine::RectTransform>();
    }
    if (rect) {
        const Vector2 delta = to - from;
        // From (0, 0) to (100, 100) the line is centred on (50, 50), turned by 45 degrees and
        // about 141 long. Using atan2 keeps vertical lines valid, where the horizontal difference
        // is 0.
        const float degrees = std::atan2(delta.Y, delta.X) * 180.0f / std::numbers::pi_v<float>;
        rect->SetAnchoredPosition((from + to) * 0.5f);
        rect->SetLocalRotation(Quaternion::AroundZ(degrees));
        rect->SetSize({delta.Magnitude(), static_cast<float>(LineWidth)});
    }
    // The sprite is set even when no rectangle was found, as the two parts are independent.
    if (LineImage) {
        LineImage->SetSprite(GetSpriteForState(state));
    }
}

Ref<engine::Sprite> MetroMapLineUI::GetSpriteForState(MetroNodeState state) const {
    switch (state) {
    case MetroNodeState::Unavailable:
        return UnavailableSprite;
    case MetroNodeState::Available:
        return AvailableSprite;
    case MetroNodeState::Completed:
        return PassedSprite;
    }
    // Reached only by a value outside the enum.
    return nullptr;
}

}
